#pragma once
// An image control: shows its picture at the top-left corner, or stretched to
// its size. clear() starts a new picture of the control's current size on which
// canvas() draws.

#include "canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(QImage picture READ picture WRITE setPicture)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    QImage picture() const { return image_; }
    void setPicture(const QImage& picture);
    // Loads a picture file; a file that is missing or no picture raises
    // platform::Error with a Polish message naming the file.
    void loadFromFile(const QString& path);
    // A new white-less (uninitialised then filled by the caller) picture of the
    // control's current size, and the canvas drawing on it.
    void clear();
    Canvas& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::unique_ptr<Canvas> canvas_;
    bool stretch_ = false;
};

} // namespace platform

#pragma once
// An image control: shows its picture at the top-left corner, or stretched to
// its size. clear() starts a new white picture of the control's current size
// and a fresh canvas drawing on it; everything drawn on the canvas shows at the
// next repaint, which the canvas asks for itself.

#include "canvas.h"

#include <QImage>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(QImage picture READ picture WRITE setPicture)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    QImage picture() const;
    void setPicture(const QImage& picture);
    // Loads a picture file; a file that is missing or no picture raises
    // platform::Error with a Polish message naming the file.
    void loadFromFile(const QString& path);
    // Shows the picture of a file that is known to be sound (one compiled
    // into the program), read when it is first painted or asked for: a
    // picture on a page not yet shown costs nothing at start.
    void setPictureFile(const QString& path);
    // A new picture of the control's current size, filled white, and the
    // canvas back at its defaults drawing on it.
    void clear();
    // The canvas of the current picture; when there is none yet, clear()
    // makes one first.
    Canvas& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void readPendingFile() const;

    mutable QImage image_;
    mutable QString pendingFile_;
    Canvas canvas_{&image_, this};
    bool stretch_ = false;
};

} // namespace platform

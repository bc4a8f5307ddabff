#pragma once
// An image control: shows its picture at the top-left corner, or stretched to
// its size. clear() starts a new white picture of the control's current size
// with a fresh canvas; everything drawn on the canvas shows at the next
// repaint, which the canvas asks for itself. A picture shown at its own size
// that covers the whole control without transparency paints every pixel of
// it, so the control is then opaque: nothing beneath it is painted first,
// which keeps the repaint of a large drawing to the drawing itself.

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
    // Not const: a pending picture file is read here when it is first asked for.
    QImage picture();
    void setPicture(const QImage& picture);
    // Loads a picture file; a file that is missing or no picture raises
    // platform::Error with a Polish message naming the file.
    void loadFromFile(const QString& path);
    // Shows the picture of a file that is known to be sound (one compiled
    // into the program), read when it is first painted or asked for: a
    // picture on a page not yet shown costs nothing at start.
    void setPictureFile(const QString& path);
    // A new picture of the control's current size, filled white, and the
    // canvas back at its defaults drawing on it. While the size stays the
    // same the earlier picture's memory is filled again.
    void clear();
    // The canvas of the current picture; when there is none yet, clear()
    // makes one first.
    Canvas& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void readPendingFile();
    void updateOpacity();
    void pictureChanged();

    QString pendingFile_;
    Canvas canvas_{[this] { pictureChanged(); }};
    bool stretch_ = false;
};

} // namespace platform

#include "picturebox.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    updateOpacity();
    update();
}

QImage PictureBox::picture()
{
    readPendingFile();
    return canvas_.image();
}

void PictureBox::setPicture(const QImage& picture)
{
    pendingFile_.clear();
    canvas_.setImage(picture);
    pictureChanged();
}

void PictureBox::setPictureFile(const QString& path)
{
    pendingFile_ = path;
    canvas_.setImage(QImage());
    pictureChanged();
}

// Nothing to repaint: the picture is read because it is about to be shown
// or handed out.
void PictureBox::readPendingFile()
{
    if (pendingFile_.isEmpty())
        return;
    canvas_.setImage(QImage(std::exchange(pendingFile_, QString())));
    updateOpacity();
}

void PictureBox::loadFromFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("Nie znaleziono pliku z obrazem: %1").arg(shown));
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw Error(QStringLiteral("Plik %1 nie zawiera obrazu, który można wczytać.").arg(shown));
    setPicture(picture);
}

void PictureBox::clear()
{
    pendingFile_.clear();
    canvas_.clear(size(), Qt::white);
}

Canvas& PictureBox::canvas()
{
    readPendingFile();
    if (canvas_.image().isNull())
        clear();
    return canvas_;
}

void PictureBox::pictureChanged()
{
    updateOpacity();
    update();
}

// Only a picture shown at its own size is opaque. A stretched one is a small
// mark drawn over something larger (the cursor line over the drawing): were
// it opaque, Qt would cut it out of the region of the picture beneath, which
// could then no longer be copied to the screen in whole rows.
void PictureBox::updateOpacity()
{
    const QImage& picture = canvas_.image();
    const bool covers = picture.width() >= width() && picture.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !stretch_ && !picture.isNull() && !picture.hasAlphaChannel() && covers);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    readPendingFile();
    QPainter painter(this);
    if (stretch_) {
        painter.drawImage(rect(), canvas_.image());
        return;
    }
    // Only the part to be painted is copied, so a picture cut off by its
    // parent's edge is copied row by row as it stands, not clipped pixel by
    // pixel.
    const QRect exposed = event->rect();
    painter.drawImage(exposed.topLeft(), canvas_.image(), exposed);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpacity();
}

} // namespace platform

#include "picturebox.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace platform {

namespace {

// The canvas draws pixel by pixel in 32-bit colour.
QImage drawable(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

QImage PictureBox::picture() const
{
    readPendingFile();
    return image_;
}

void PictureBox::setPicture(const QImage& picture)
{
    pendingFile_.clear();
    image_ = drawable(picture);
    update();
}

void PictureBox::setPictureFile(const QString& path)
{
    pendingFile_ = path;
    image_ = QImage();
    update();
}

void PictureBox::readPendingFile() const
{
    if (pendingFile_.isEmpty())
        return;
    image_ = drawable(QImage(pendingFile_));
    pendingFile_.clear();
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
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    canvas_ = Canvas(&image_, this);
    update();
}

Canvas& PictureBox::canvas()
{
    readPendingFile();
    if (image_.isNull())
        clear();
    return canvas_;
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    readPendingFile();
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), image_);
    else
        painter.drawImage(0, 0, image_);
}

} // namespace platform

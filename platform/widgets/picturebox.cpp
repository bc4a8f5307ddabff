#include "picturebox.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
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

void PictureBox::updateOpacity()
{
    const QImage& picture = canvas_.image();
    const bool covers = stretch_ || (picture.width() >= width() && picture.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel() && covers);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    readPendingFile();
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), canvas_.image());
    else
        painter.drawImage(0, 0, canvas_.image());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpacity();
}

} // namespace platform

/*
 * Queries and moves the text, image and line items of a prepared page.
 */
#include "platform/report/prepared.h"

namespace platform::report {

QString PreparedText::text() const
{
    QStringList parts;
    for (const Line& line : lines)
        parts.append(line.text);
    return parts.join(QLatin1Char('\n'));
}

QStringList PreparedPage::textLines() const
{
    QStringList result;
    for (const PreparedText& text : texts)
        for (const PreparedText::Line& line : text.lines)
            result.append(line.text);
    return result;
}

// The name comparison ignores case and the first match in drawing order wins. The pointer stays
// valid only while texts is not resized.
const PreparedText* PreparedPage::findText(const QString& objectName) const
{
    for (const PreparedText& text : texts)
        if (text.objectName.compare(objectName, Qt::CaseInsensitive) == 0)
            return &text;
    return nullptr;
}

const PreparedImage* PreparedPage::findImage(const QString& objectName) const
{
    for (const PreparedImage& image : images)
        if (image.objectName.compare(objectName, Qt::CaseInsensitive) == 0)
            return &image;
    return nullptr;
}

// Images move their clip frame and their target together, so the clip stays over the same part of
// the picture.
void PreparedPage::translate(QPointF offset)
{
    for (PreparedText& text : texts) {
        text.frame.translate(offset);
        for (PreparedText::Line& line : text.lines)
            line.baseline += offset;
    }
    for (PreparedImage& image : images) {
        image.frame.translate(offset);
        image.target.translate(offset);
    }
    for (PreparedLine& line : lines)
        line.line.translate(offset);
}

} // namespace platform::report

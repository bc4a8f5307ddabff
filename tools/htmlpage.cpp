#include "tools/htmlpage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QUrl>

namespace tools {

const QString HtmlPage::fontFamily = QStringLiteral("Liberation Sans");

HtmlPage::HtmlPage(const QStringList& resourceFolders) : folders_(resourceFolders)
{
    setDefaultFont(QFont(fontFamily, 10));
    // Layout by the fonts' design metrics, not by metrics hinted for one resolution, so text laid out
    // for a PDF page or a picture keeps its proportions when it is drawn larger.
    setUseDesignMetrics(true);
    setDocumentMargin(0);
}

QString HtmlPage::load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the page does not exist");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the page: ") + file.errorString();
    const QByteArray text = file.readAll();
    if (text.trimmed().isEmpty())
        return QStringLiteral("the page is empty");

    folders_.prepend(info.absolutePath());
    files_ = {info.absoluteFilePath()};
    setHtml(QString::fromUtf8(text));
    // Qt loads a picture only when it first lays it out or draws it; load them all now, so that a missing
    // one fails before any output is written.
    for (QTextBlock block = begin(); block != end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        }
    }
    if (!errors_.isEmpty())
        return errors_.join(QStringLiteral("; "));
    if (toPlainText().trimmed().isEmpty() && !showsPictures())
        return QStringLiteral("the page has no content");
    return {};
}

bool HtmlPage::showsPictures() const
{
    return toPlainText().contains(QChar::ObjectReplacementCharacter);
}

QString HtmlPage::find(const QString& relative) const
{
    for (const QString& folder : folders_) {
        const QFileInfo candidate(QDir(folder), relative);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

QVariant HtmlPage::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return QTextDocument::loadResource(type, name);

    const QString relative = name.path();
    if (!name.scheme().isEmpty() || relative.isEmpty() || QDir::isAbsolutePath(relative)) {
        errors_.append(QStringLiteral("\"%1\" must be a path relative to the page").arg(name.toString()));
        return {};
    }
    const QString path = find(relative);
    if (path.isEmpty()) {
        const QStringList elsewhere = folders_.mid(1);
        errors_.append(elsewhere.isEmpty()
                           ? QStringLiteral("\"%1\" is not found beside the page").arg(relative)
                           : QStringLiteral("\"%1\" is found neither beside the page nor in %2")
                                 .arg(relative, elsewhere.join(QStringLiteral(", "))));
        return {};
    }
    files_.append(path);

    QVariant value;
    if (type == QTextDocument::ImageResource) {
        const QImage picture(path);
        if (picture.isNull()) {
            errors_.append(QStringLiteral("\"%1\" is no picture").arg(path));
            return {};
        }
        value = picture;
    } else {
        QFile sheet(path);
        if (!sheet.open(QIODevice::ReadOnly)) {
            errors_.append(QStringLiteral("cannot read \"%1\": %2").arg(path, sheet.errorString()));
            return {};
        }
        value = QString::fromUtf8(sheet.readAll());
    }
    // Kept with the document, so drawing the picture on every page does not read the file again.
    addResource(type, name, value);
    return value;
}

} // namespace tools

#pragma once

// A hand-written page (HTML in the subset that Qt's rich text understands) read into a text document.
//
// Pictures are named by relative paths and looked up beside the page first, then in the resource folders
// (the build passes the run-time folder, so "Rysunki/plaski_ekspl.jpg" is the program's own drawing). A
// page names style sheets the same way. Every file the page uses is recorded for the build's dependency
// file. A picture that is missing or is no picture, and any absolute path or URL, is an error: a page
// never reaches the program with a hole in it, and nothing is fetched from a network.
//
// The text is Liberation Sans 10 pt unless the page names another family; one CSS pixel is 1/96 inch on
// every device, so a picture's width attribute means the same on a PDF page and in a JPEG picture.

#include <QStringList>
#include <QTextDocument>

namespace tools {

class HtmlPage : public QTextDocument {
public:
    static constexpr int cssDpi = 96;
    static const QString fontFamily;

    explicit HtmlPage(const QStringList& resourceFolders);

    // Reads the page and loads every picture it shows; returns why that failed, or an empty text.
    QString load(const QString& path);
    // The page and every file it used, as absolute paths.
    const QStringList& files() const { return files_; }
    QString title() const { return metaInformation(QTextDocument::DocumentTitle); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString find(const QString& relative) const;
    bool showsPictures() const;

    QStringList folders_;
    QStringList files_;
    QStringList errors_;
};

} // namespace tools

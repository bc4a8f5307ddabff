/*
 * Both writers create the target's folder, write into a QSaveFile and commit only after every
 * write succeeded, so an early return discards the temporary file and leaves any earlier output
 * untouched. saveJpeg reports a failure as Qt's error text; writeDepfile reports only false.
 */
#include "tools/buildoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

namespace tools {

namespace {

constexpr int jpegQuality = 92;

QString escapeForDepfile(QString path)
{
    return path.replace(QLatin1Char(' '), QLatin1String("\\ "));
}

} // namespace

QString saveJpeg(const QImage& image, const QString& output)
{
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(jpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        return writer.errorString();
    return file.commit() ? QString() : file.errorString();
}

bool writeDepfile(const QString& depfile, const QString& output, const QStringList& inputs)
{
    QDir().mkpath(QFileInfo(depfile).absolutePath());
    QSaveFile file(depfile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Each input follows on its own backslash-continued line; with no inputs the rule is just
    // "output:".
    out << escapeForDepfile(QFileInfo(output).absoluteFilePath()) << ':';
    for (const QString& input : inputs)
        out << " \\\n  " << escapeForDepfile(input);
    out << '\n';
    out.flush();
    return file.commit();
}

} // namespace tools

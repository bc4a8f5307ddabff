/*
 * Reads an SVG source and splices every <?include path?> directive into it recursively, giving one
 * text plus the absolute paths of all files read. Expander walks the includes depth first, keeping
 * a stack of the paths being expanded to catch cycles and bound the nesting. Its first failure is
 * written into the shared SvgSource and stops the whole walk.
 */
#include "tools/svgsource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tools {
namespace {

// Deep enough for any sensible sharing; a runaway chain stops here instead of exhausting the stack.
constexpr int maxIncludeDepth = 8;

class Expander {
public:
    explicit Expander(SvgSource& result) : result_(result) {}

    bool expand(const QString& path, QByteArray& out, QStringList& stack)
    {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // Only the current chain counts: a file included twice side by side is expanded twice but
        // listed once in files.
        if (stack.contains(absolute))
            return fail(QStringLiteral("cyclic include of %1").arg(absolute));
        if (stack.size() >= maxIncludeDepth)
            return fail(QStringLiteral("includes nested deeper than %1 levels at %2")
                            .arg(maxIncludeDepth)
                            .arg(absolute));
        QFile file(absolute);
        if (!file.open(QIODevice::ReadOnly)) {
            const QString who =
                stack.isEmpty() ? QString() : QStringLiteral(" (included by %1)").arg(stack.last());
            return fail(QStringLiteral("cannot read %1%2: %3").arg(absolute, who, file.errorString()));
        }
        if (!result_.files.contains(absolute))
            result_.files.append(absolute);

        const QByteArray text = file.readAll();
        // Included paths are taken relative to the including file's folder and may hold no
        // whitespace or question mark: <?include parts/frame.svg?> reads frame.svg from a parts
        // folder beside it.
        static const QRegularExpression directive(QStringLiteral(R"(<\?include\s+([^\s?]+)\s*\?>)"));
        const QDir folder = QFileInfo(absolute).absoluteDir();
        const QString content = QString::fromUtf8(text);
        stack.append(absolute);
        qsizetype copied = 0;
        for (auto it = directive.globalMatch(content); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Copies the text between the previous directive and this one, then the included file
            // in its place.
            out += content.mid(copied, match.capturedStart() - copied).toUtf8();
            if (!expand(folder.filePath(match.captured(1)), out, stack))
                return false;
            copied = match.capturedEnd();
        }
        out += content.mid(copied).toUtf8();
        stack.removeLast();
        return true;
    }

private:
    bool fail(const QString& message)
    {
        result_.error = message;
        return false;
    }

    SvgSource& result_;
};

} // namespace

SvgSource readSvgSource(const QString& path)
{
    SvgSource result;
    QStringList stack;
    // The returned flag is dropped because a failure is already recorded in result.error.
    Expander(result).expand(path, result.text, stack);
    return result;
}

} // namespace tools

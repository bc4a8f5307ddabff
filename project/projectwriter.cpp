#include "project/projectwriter.h"

#include "project/valueforms.h"

#include <QRegularExpression>

namespace project {

namespace {

// A text takes exactly one line: a line break inside it would put every later
// line of the file out of step, so it is written as a blank; CR LF is one
// line break and so one blank.
QString singleLine(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n]"));
    return QString(text).replace(breaks, QStringLiteral(" "));
}

QString boolean(bool value)
{
    return value ? kTrue : kFalse;
}

void writeValue(QStringList& lines, const Value& value)
{
    switch (static_cast<Kind>(value.index())) {
    case Kind::Memo: {
        const QStringList& memo = valueOf<Kind::Memo>(value);
        lines << QString::number(memo.size());
        for (const QString& line : memo)
            lines << singleLine(line);
        break;
    }
    case Kind::ItemIndex:
        lines << QString::number(valueOf<Kind::ItemIndex>(value));
        break;
    case Kind::Text:
        lines << singleLine(valueOf<Kind::Text>(value));
        break;
    case Kind::Checked:
        lines << boolean(valueOf<Kind::Checked>(value));
        break;
    case Kind::Position:
        lines << QString::number(valueOf<Kind::Position>(value));
        break;
    case Kind::Obstacles: {
        const auto& obstacles = valueOf<Kind::Obstacles>(value);
        lines << QString::number(static_cast<qsizetype>(obstacles.size()) - 1);
        for (const design::Przeszkoda& obstacle : obstacles)
            for (double number : obstacle)
                lines << formatReal(number);
        break;
    }
    case Kind::Enabled:
        lines << boolean(valueOf<Kind::Enabled>(value));
        break;
    case Kind::Grid: {
        const auto& points = valueOf<Kind::Grid>(value);
        lines << QString::number(static_cast<qsizetype>(points.size()) + 1); // the title row counts
        for (const PunktObliczeniowy& point : points)
            for (const QString& cell : point)
                lines << singleLine(cell);
        break;
    }
    }
}

} // namespace

QStringList projectLines(const ProjectData& data)
{
    QStringList lines{kHeader};
    for (const Value& value : data.values)
        writeValue(lines, value);
    return lines;
}

QByteArray projectFileBytes(const ProjectData& data)
{
    QByteArray bytes;
    for (const QString& line : projectLines(data))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace project

#include "project/projectparser.h"

#include "design/przeszkody.h"
#include "platform/widgets/textlimit.h"
#include "project/valueforms.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace project {

namespace {

// Raised by the reader at the first line that does not fit the format.
struct DamagedFile {};

bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

// Hands out the file's lines one at a time. A line ends at CR LF, at LF or at
// CR. The writer ends every line, the last one included, so a line without
// its end is a file cut short. No field holds a longer text than
// kLongestFieldText, so no line the program writes is longer.
class LineReader {
public:
    explicit LineReader(QString text) : text_(std::move(text)) {}

    QString text()
    {
        const auto start = text_.cbegin() + next_;
        const auto end = std::find_if(start, text_.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
        if (end == text_.cend() || end - start > platform::kLongestFieldText)
            throw DamagedFile{};
        QString line(start, end - start);
        next_ = end - text_.cbegin();
        next_ += (*end == u'\r' && end + 1 != text_.cend() && end[1] == u'\n') ? 2 : 1;
        return line;
    }

    // A grid cell takes no longer text than the fields it is filled from.
    QString cell()
    {
        QString line = text();
        if (line.size() > kLongestCellText)
            throw DamagedFile{};
        return line;
    }

    bool boolean() { return text() == kTrue; }

    int integer() { return orDamaged(parseInteger(token())); }

    double real() { return orDamaged(parseReal(token())); }

    // Only blanks and empty lines may follow the last item.
    bool atEnd() const { return std::all_of(text_.cbegin() + next_, text_.cend(), isBlank); }

private:
    // A number is the run of characters above the blank that follows any
    // blanks and empty lines; the rest of its line is skipped.
    QString token()
    {
        QString line;
        qsizetype first = 0;
        do {
            line = text();
            first = std::find_if_not(line.cbegin(), line.cend(), isBlank) - line.cbegin();
        } while (first == line.size());
        const qsizetype last = std::find_if(line.cbegin() + first, line.cend(), isBlank) - line.cbegin();
        return line.sliced(first, last - first);
    }

    template <typename T> static T orDamaged(std::optional<T> value)
    {
        if (!value)
            throw DamagedFile{};
        return *value;
    }

    QString text_;
    qsizetype next_ = 0;
};

int count(LineReader& reader, int lowest, int highest)
{
    const int value = reader.integer();
    if (value < lowest || value > highest)
        throw DamagedFile{};
    return value;
}

Value readValue(LineReader& reader, Kind kind)
{
    switch (kind) {
    case Kind::Memo: {
        // A memo holds at most kLongestFieldText characters with its line
        // breaks, so at most one line more than that, all of them empty.
        QStringList memo;
        qsizetype characters = -1;
        for (int n = count(reader, 0, platform::kLongestFieldText + 1); n > 0; --n) {
            memo << reader.text();
            characters += memo.last().size() + 1;
            if (characters > platform::kLongestFieldText)
                throw DamagedFile{};
        }
        return makeValue<Kind::Memo>(memo);
    }
    case Kind::ItemIndex:
        return makeValue<Kind::ItemIndex>(reader.integer());
    case Kind::Text:
        return makeValue<Kind::Text>(reader.text());
    case Kind::Checked:
        return makeValue<Kind::Checked>(reader.boolean());
    case Kind::Position:
        return makeValue<Kind::Position>(reader.integer());
    case Kind::Obstacles: {
        // The highest index; -1, an empty list, is what a list never filled writes.
        std::vector<design::Przeszkoda> obstacles;
        for (int h = count(reader, -1, design::NajwiecejPrzeszkod - 1); h >= 0; --h) {
            design::Przeszkoda& obstacle = obstacles.emplace_back();
            for (double& number : obstacle)
                number = reader.real();
        }
        return makeValue<Kind::Obstacles>(obstacles);
    }
    case Kind::Enabled:
        return makeValue<Kind::Enabled>(reader.boolean());
    case Kind::Grid: {
        std::vector<PunktObliczeniowy> points(count(reader, kMinGridRows, kMaxGridRows) - 1);
        for (PunktObliczeniowy& point : points)
            for (QString& cell : point)
                cell = reader.cell();
        return makeValue<Kind::Grid>(points);
    }
    }
    throw DamagedFile{};
}

bool checked(const ProjectData& data, const char* name)
{
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        if (kItems[i].kind == Kind::Checked && qstrcmp(kItems[i].name, name) == 0)
            return valueOf<Kind::Checked>(data.values[i]);
    }
    return false;
}

// A window always has one button of each group checked; a file that checks
// none would leave the choice to whatever the window held before.
bool checksOneOfEachGroup(const ProjectData& data)
{
    return std::all_of(kRadioGroups.begin(), kRadioGroups.end(), [&](const std::vector<const char*>& group) {
        return std::any_of(group.begin(), group.end(), [&](const char* name) { return checked(data, name); });
    });
}

bool startsWithHeader(const QByteArray& bytes)
{
    const qsizetype end =
        std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }) -
        bytes.begin();
    return bytes.first(end) == kHeader.toUtf8();
}

} // namespace

ParseResult parseProjectFile(const QByteArray& bytes)
{
    if (!startsWithHeader(bytes))
        return Refusal::WrongHeader;
    // A text in another encoding would come back with its letters replaced and
    // be saved so the next time: such a file is refused rather than altered.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return Refusal::Damaged;

    LineReader reader(text);
    ProjectData data;
    try {
        reader.text(); // the header, which a file cut short may hold without its end
        for (const Item& item : kItems)
            data.values.push_back(readValue(reader, item.kind));
    } catch (const DamagedFile&) {
        return Refusal::Damaged;
    }
    if (!reader.atEnd() || !checksOneOfEachGroup(data))
        return Refusal::Damaged;
    return data;
}

} // namespace project

#pragma once
// What a project file holds, as plain data: one value per item, in the order
// of the file. The table of items is the format itself: a file has no names or
// keys, so the position of a line alone says what it holds, and the writer,
// the reader and the window side all walk this one table.

#include "design/design.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

namespace project {

// The first line of every project file.
inline const QString kHeader = QStringLiteral("WIRTAN wersja 3.0");

// What an item holds, which also fixes its form in the file.
enum class Kind {
    Memo,      // the lines of a memo: a count, then the lines
    ItemIndex, // a drop-down list's item index: an integer
    Text,      // a field's text, unchanged: one line
    Checked,   // a radio button's checked state: TRUE or FALSE
    Position,  // an up-down's position: an integer
    Obstacles, // the obstacle list: its highest index, then four reals per obstacle
    Enabled,   // a control's own enabled state: TRUE or FALSE
    Grid,      // the calculation-point grid: its row count, then 14 texts per point
};

struct Item {
    Kind kind;
    const char* name; // the control's object name; "Przeszkody" for the obstacle list
};

// Every item after the header line, in file order.
extern const std::array<Item, 93> kItems;

// The radio buttons that exclude each other; a file checks one of each group.
extern const std::array<std::vector<const char*>, 2> kRadioGroups;

// The cells of one calculation point: the columns of one grid row.
constexpr int kGridColumns = 14;
using PunktObliczeniowy = std::array<QString, kGridColumns>;

// The grid holds one to twenty points below its title row.
constexpr int kMinGridRows = 2;
constexpr int kMaxGridRows = 21;

// The longest text of a grid cell. A cell holds a point number, a soil's
// short name, a number the calculation formatted (a few hundred characters
// even for the largest double) or the distance and the groundwater depth as
// typed, whose fields hold no more than this. Any text of a field would let
// 280 cells of three-byte characters alone outgrow the largest project file.
constexpr int kLongestCellText = 1024;

// One alternative per kind, in the order of Kind, so the alternative's index
// is the kind (and a value of the wrong kind never compares equal).
using Value = std::variant<QStringList, int, QString, bool, int, std::vector<design::Przeszkoda>, bool,
                           std::vector<PunktObliczeniowy>>;

template <Kind K> using ValueOf = std::variant_alternative_t<static_cast<std::size_t>(K), Value>;

template <Kind K> Value makeValue(ValueOf<K> value)
{
    return Value(std::in_place_index<static_cast<std::size_t>(K)>, std::move(value));
}

template <Kind K> const ValueOf<K>& valueOf(const Value& value)
{
    return std::get<static_cast<std::size_t>(K)>(value);
}

struct ProjectData {
    // values[i] belongs to kItems[i] and holds the alternative of its kind.
    std::vector<Value> values;

    bool operator==(const ProjectData&) const = default;
};

} // namespace project

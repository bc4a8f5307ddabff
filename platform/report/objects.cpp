/*
 * Setters and accessors of report objects: delimiter parsing, picture loading and the table's
 * storage. A table keeps column widths, row heights and a row-major grid of cells, and the two
 * count setters keep the grid rectangular in whichever order they are called. Every indexed
 * accessor checks its index first and raises platform::Error when it is out of range.
 */
#include "platform/report/objects.h"

#include "platform/errors.h"
#include "platform/filemessages.h"

#include <QDir>
#include <QImageReader>

namespace platform::report {

void TextStyle::setExpressionDelimiters(const QString& delimiters)
{
    const qsizetype comma = delimiters.indexOf(QLatin1Char(','));
    // Both parts must be non-empty; without a comma, or with one first or last, the delimiters
    // stay. The first comma splits, so "<<,>>" gives "<<" and ">>", while "<,,>" gives "<" and
    // ",>".
    if (comma <= 0 || comma == delimiters.size() - 1)
        return;
    openDelimiter = delimiters.left(comma);
    closeDelimiter = delimiters.mid(comma + 1);
}

void PictureObject::loadFromFile(const QString& path)
{
    QImageReader reader(path);
    QImage loaded = reader.read();
    // The previous image stays when reading fails; the error names the file with the reader's
    // reason.
    if (loaded.isNull())
        throw Error(QStringLiteral("Nie można wczytać obrazu „%1”: %2")
                        .arg(QDir::toNativeSeparators(path), imageErrorReason(reader.error())));
    image = std::move(loaded);
}

TableCell::TableCell()
{
    // Table cells start framed on all four sides.
    frame.setAll(true);
}

namespace {

void checkIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw Error(
            QStringLiteral("Indeks %1 poza zakresem tabeli raportu (0..%2)").arg(index).arg(count - 1));
}

} // namespace

void TableObject::setRowCount(int count)
{
    // Negative counts act as zero; added rows get the default height and a cell for every existing
    // column, and existing rows are kept.
    const auto rows = static_cast<std::size_t>(std::max(count, 0));
    rowHeights_.resize(rows, defaultRowHeight);
    cells_.resize(rows, std::vector<TableCell>(columnWidths_.size()));
}

void TableObject::setColumnCount(int count)
{
    const auto columns = static_cast<std::size_t>(std::max(count, 0));
    columnWidths_.resize(columns, defaultColumnWidth);
    // Every existing row gains or loses cells to match the new column count.
    for (auto& row : cells_)
        row.resize(columns);
}

double TableObject::columnWidth(int column) const
{
    checkIndex(column, columnCount());
    return columnWidths_[static_cast<std::size_t>(column)];
}

void TableObject::setColumnWidth(int column, double width)
{
    checkIndex(column, columnCount());
    columnWidths_[static_cast<std::size_t>(column)] = width;
}

double TableObject::rowHeight(int row) const
{
    checkIndex(row, rowCount());
    return rowHeights_[static_cast<std::size_t>(row)];
}

void TableObject::setRowHeight(int row, double height)
{
    checkIndex(row, rowCount());
    rowHeights_[static_cast<std::size_t>(row)] = height;
}

TableCell& TableObject::cell(int column, int row)
{
    checkIndex(column, columnCount());
    checkIndex(row, rowCount());
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const TableCell& TableObject::cell(int column, int row) const
{
    // Reuses the checked non-const overload, so both overloads share the bounds checks.
    return const_cast<TableObject*>(this)->cell(column, row);
}

double TableObject::tableWidth() const
{
    // An empty table has width and height 0.
    double sum = 0;
    for (double w : columnWidths_)
        sum += w;
    return sum;
}

double TableObject::tableHeight() const
{
    double sum = 0;
    for (double h : rowHeights_)
        sum += h;
    return sum;
}

} // namespace platform::report

#include "stringgrid.h"

#include "colors.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace platform {

namespace {

// The text is kept as it was set; the display shows its "\r\n" as one break.
constexpr int textRole = Qt::UserRole;

constexpr int defaultRowHeight = 23;

// The title row painted as the grid's fixed row: grey cells with the grid's
// lines and the whole cell for the wrapped, centred title, without the padding
// of a header button that would cut titles in the narrow columns.
class TitleRow : public QHeaderView {
public:
    explicit TitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(1);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOption option;
        option.initFrom(this);
        const auto lines =
            static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
        painter->save();
        painter->fillRect(rect, colors::btnFace);
        painter->setPen(QColor(lines));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(palette().color(QPalette::Text));
        const QString title = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        painter->drawText(rect.adjusted(0, 0, -1, -1), Qt::AlignCenter | Qt::TextWordWrap, title);
        painter->restore();
    }
};

} // namespace

// Row 0 is the horizontal header, which Qt keeps in view while the rows scroll;
// rows 1 onwards are the table's own rows 0 onwards.
StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    setHorizontalHeader(new TitleRow(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cells take no input, so Tab and Shift+Tab move on to the next and
    // previous control as from any other, and Ctrl+Tab reaches the page
    // control; the arrow keys still move between the cells.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
}

int StringGrid::rowCount() const
{
    return QTableWidget::rowCount() + 1;
}

void StringGrid::setRowCount(int rows)
{
    QTableWidget::setRowCount(std::max(rows, 1) - 1);
}

int StringGrid::columnCount() const
{
    return QTableWidget::columnCount();
}

void StringGrid::setColumnCount(int columns)
{
    QTableWidget::setColumnCount(columns);
}

QString StringGrid::cell(int column, int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QTableWidgetItem* item =
        row == 0 ? horizontalHeaderItem(column) : QTableWidget::item(row - 1, column);
    if (!item)
        return {};
    const QVariant kept = item->data(textRole);
    return kept.isValid() ? kept.toString() : item->text();
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount())
        return;
    auto* item = new QTableWidgetItem(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    item->setData(textRole, text);
    item->setData(Qt::TextAlignmentRole, int(Qt::AlignCenter));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (row == 0)
        setHorizontalHeaderItem(column, item);
    else
        setItem(row - 1, column, item);
}

int StringGrid::columnWidth(int column) const
{
    return QTableWidget::columnWidth(column);
}

void StringGrid::setColumnWidth(int column, int width)
{
    QTableWidget::setColumnWidth(column, width);
}

void StringGrid::setTitleRowHeight(int height)
{
    horizontalHeader()->setFixedHeight(height);
}

} // namespace platform

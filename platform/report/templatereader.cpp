/*
 * Turns a report template file into the in-memory Report. readTemplate checks and opens the file,
 * then a TemplateReader walks the XML once, top-down, with a single QXmlStreamReader. Each read
 * method starts on a start element, reads that element's attributes first and then consumes its
 * children with readNextStartElement, so every method must leave the stream at its element's end
 * before returning. Attribute values go through the templatevalues parsers. An unreadable value, a
 * wrong root or an XML error throws platform::Error through fail(), which adds the file path and
 * the current line. Absent attributes leave the target's existing default in place.
 */
#include "platform/report/templatereader.h"

#include "platform/errors.h"
#include "platform/filemessages.h"
#include "platform/report/report.h"
#include "platform/report/templatevalues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <optional>

namespace platform::report {

namespace {

// Holds the stream and the report being filled; one instance reads one file through read().
class TemplateReader {
public:
    // folder_ is the template's absolute folder, kept so that FileLink paths resolve against it
    // rather than against the working directory.
    TemplateReader(const QString& path, QIODevice& device, Report& report)
        : path_(path), folder_(QFileInfo(path).absolutePath()), xml_(&device), report_(report)
    {
    }

    void read()
    {
        // The first start element must be the TfrxReport root; an empty file or any other root
        // fails here.
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("TfrxReport"))
            fail(QStringLiteral("to nie jest szablon raportu"));
        // Children of the root are read in document order, so pages are added to the report in the
        // order they appear; any other element is skipped with all its content.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("TfrxDataPage")) {
                // Only the data page's Name is read; everything inside it is skipped.
                report_.addPage(text(QStringLiteral("Name")), true);
                xml_.skipCurrentElement();
            } else if (xml_.name() == QLatin1String("TfrxReportPage")) {
                readPage();
            } else {
                xml_.skipCurrentElement();
            }
        }
        // readNextStartElement also returns false on a parse error, so the end of the loop does
        // not mean success; this check turns malformed XML into the same damaged-template error.
        if (xml_.hasError())
            fail(xmlErrorReason(xml_.error()));
    }

private:
    // Never returns. The reported line is the stream's current line, so it points at wherever the
    // reader stopped.
    [[noreturn]] void fail(const QString& reason) const
    {
        throw Error(QStringLiteral("Szablon raportu „%1” jest uszkodzony (wiersz %2): %3")
                        .arg(QDir::toNativeSeparators(path_))
                        .arg(xml_.lineNumber())
                        .arg(reason));
    }

    // Only an absent attribute gives fallback; an attribute that is present but empty returns an
    // empty string.
    QString text(const QString& name, const QString& fallback = {}) const
    {
        const auto attributes = xml_.attributes();
        return attributes.hasAttribute(name) ? attributes.value(name).toString() : fallback;
    }

    // Sets target from the attribute when it is present; a value the parser
    // cannot read makes the template damaged.
    template <typename T, typename Parse> void optional(const QString& name, T& target, Parse parse) const
    {
        const auto attributes = xml_.attributes();
        if (!attributes.hasAttribute(name))
            return;
        const QString value = attributes.value(name).toString();
        const auto parsed = parse(value);
        // For example, Visible="Yes" fails, since templateBoolean knows only True, False, 1 and 0,
        // matched without regard to case.
        if (!parsed)
            fail(QStringLiteral("nieprawidłowa wartość „%1” atrybutu %2").arg(value, name));
        target = *parsed;
    }

    // number and boolean are the two common uses of optional(); other typed attributes call
    // optional() directly with their own parser.
    void number(const QString& name, double& target) const { optional(name, target, templateNumber); }
    void boolean(const QString& name, bool& target) const { optional(name, target, templateBoolean); }

    void readPage()
    {
        // The page is added before its attributes are read, so a failure below leaves a partly
        // filled page in the report when the error is thrown.
        Page& page = report_.addPage(text(QStringLiteral("Name")));
        boolean(QStringLiteral("Visible"), page.visible);
        number(QStringLiteral("PaperWidth"), page.paperWidth);
        number(QStringLiteral("PaperHeight"), page.paperHeight);
        number(QStringLiteral("LeftMargin"), page.leftMargin);
        number(QStringLiteral("RightMargin"), page.rightMargin);
        number(QStringLiteral("TopMargin"), page.topMargin);
        number(QStringLiteral("BottomMargin"), page.bottomMargin);
        boolean(QStringLiteral("MirrorMargins"), page.mirrorMargins);
        // Checked after both sizes are read, so a template without PaperWidth passes only when the
        // Page default is already positive; zero or negative sizes fail.
        if (page.paperWidth <= 0 || page.paperHeight <= 0)
            fail(QStringLiteral("nieprawidłowy rozmiar strony"));
        // Only the three band kinds recognised by bandKind() are read from the page; any other
        // child is skipped with its content.
        while (xml_.readNextStartElement()) {
            const auto kind = bandKind();
            if (kind)
                readBand(page.addBand(*kind, text(QStringLiteral("Name"))));
            else
                xml_.skipCurrentElement();
        }
    }

    std::optional<BandKind> bandKind() const
    {
        if (xml_.name() == QLatin1String("TfrxPageHeader"))
            return BandKind::PageHeader;
        if (xml_.name() == QLatin1String("TfrxMasterData"))
            return BandKind::MasterData;
        if (xml_.name() == QLatin1String("TfrxPageFooter"))
            return BandKind::PageFooter;
        return std::nullopt;
    }

    void readBand(Band& band)
    {
        // Band attributes come first, then its objects.
        number(QStringLiteral("Height"), band.height);
        boolean(QStringLiteral("Stretched"), band.stretched);
        boolean(QStringLiteral("StartNewPage"), band.startNewPage);
        boolean(QStringLiteral("Visible"), band.visible);
        // Each recognised object is built by its reader and handed to the band through adopt().
        // The leaf readers finish with skipCurrentElement, while readTable consumes its own
        // children.
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            // TfrxSysMemoView is read exactly like TfrxMemoView.
            if (name == QLatin1String("TfrxMemoView") || name == QLatin1String("TfrxSysMemoView"))
                band.adopt(readMemo());
            else if (name == QLatin1String("TfrxLineView"))
                band.adopt(readLine());
            else if (name == QLatin1String("TfrxPictureView"))
                band.adopt(readPicture());
            else if (name == QLatin1String("TfrxTableObject"))
                band.adopt(readTable());
            else
                xml_.skipCurrentElement();
        }
    }

    // Attributes shared by every object; each object reader calls this first and then reads its
    // own attributes.
    void readObject(ReportObject& object) const
    {
        object.name = text(QStringLiteral("Name"));
        number(QStringLiteral("Left"), object.left);
        number(QStringLiteral("Top"), object.top);
        number(QStringLiteral("Width"), object.width);
        number(QStringLiteral("Height"), object.height);
        optional(QStringLiteral("Align"), object.align, templateBandAlign);
        boolean(QStringLiteral("Visible"), object.visible);
    }

    void readFont(Font& font) const
    {
        // Font.Name keeps the font's current name when the attribute is absent.
        font.name = text(QStringLiteral("Font.Name"), font.name);
        number(QStringLiteral("Font.Size"), font.size);
        // When Font.Height is present and non-zero it overrides Font.Size, and its sign is
        // dropped. A stored -13 gives 13 × 72 / 96 = 9.75 points at the 96-unit inch.
        double pixels = 0;
        number(QStringLiteral("Font.Height"), pixels);
        if (pixels != 0)
            font.size = std::abs(pixels) * 72.0 / unitsPerInch;
        // Charset goes through a double because number() only fills doubles; the cast then drops
        // any fraction.
        double charset = font.charset;
        number(QStringLiteral("Font.Charset"), charset);
        font.charset = static_cast<int>(charset);
        optional(QStringLiteral("Font.Color"), font.color, templateColor);
        const QString style = text(QStringLiteral("Font.Style"));
        // An empty Font.Style leaves bold, italic and underline as they were. Otherwise all three
        // are set from the bits.
        if (!style.isEmpty() && !applyTemplateFontStyle(style, font))
            fail(QStringLiteral("nieprawidłowa wartość „%1” atrybutu Font.Style").arg(style));
    }

    void readFrame(Frame& frame) const
    {
        // Frame.Typ replaces all four edges at once. Both "5" and "ftLeft,ftTop" give left and
        // top, and clear right and bottom.
        const QString edges = text(QStringLiteral("Frame.Typ"));
        if (!edges.isEmpty()) {
            const auto parsed = templateFrameEdges(edges);
            if (!parsed)
                fail(QStringLiteral("nieprawidłowa wartość „%1” atrybutu Frame.Typ").arg(edges));
            frame.left = parsed->left;
            frame.right = parsed->right;
            frame.top = parsed->top;
            frame.bottom = parsed->bottom;
        }
        optional(QStringLiteral("Frame.Color"), frame.color, templateColor);
        number(QStringLiteral("Frame.Width"), frame.width);
        optional(QStringLiteral("Frame.Style"), frame.style, templateLineStyle);
    }

    void readText(TextStyle& style) const
    {
        // Text is read without a fallback, so an absent Text attribute gives an empty text.
        style.text = text(QStringLiteral("Text"));
        readFont(style.font);
        optional(QStringLiteral("HAlign"), style.hAlign, templateHAlign);
        optional(QStringLiteral("VAlign"), style.vAlign, templateVAlign);
        number(QStringLiteral("LineSpacing"), style.lineSpacing);
        number(QStringLiteral("GapX"), style.gapX);
        number(QStringLiteral("GapY"), style.gapY);
        boolean(QStringLiteral("WordWrap"), style.wordWrap);
        boolean(QStringLiteral("AllowExpressions"), style.allowExpressions);
        // An empty ExpressionDelimiters attribute keeps whatever delimiters the style already has.
        const QString delimiters = text(QStringLiteral("ExpressionDelimiters"));
        if (!delimiters.isEmpty())
            style.setExpressionDelimiters(delimiters);
        // On text, Color is the fill; clNone gives an invalid QColor, meaning no fill.
        optional(QStringLiteral("Color"), style.fill, templateColor);
        readFrame(style.frame);
    }

    std::unique_ptr<ReportObject> readMemo()
    {
        auto memo = std::make_unique<MemoObject>();
        readObject(*memo);
        readText(*memo);
        boolean(QStringLiteral("AutoWidth"), memo->autoWidth);
        // The memo's children are not read. Skipping moves the stream to the memo's end element,
        // so the band loop continues with the next sibling.
        xml_.skipCurrentElement();
        return memo;
    }

    std::unique_ptr<ReportObject> readLine()
    {
        auto line = std::make_unique<LineObject>();
        readObject(*line);
        optional(QStringLiteral("Color"), line->color, templateColor);
        // Read after Color, so Frame.Color wins when both are present.
        optional(QStringLiteral("Frame.Color"), line->color, templateColor);
        number(QStringLiteral("Frame.Width"), line->lineWidth);
        optional(QStringLiteral("Frame.Style"), line->style, templateLineStyle);
        xml_.skipCurrentElement();
        return line;
    }

    std::unique_ptr<ReportObject> readPicture()
    {
        auto picture = std::make_unique<PictureObject>();
        readObject(*picture);
        boolean(QStringLiteral("Center"), picture->center);
        boolean(QStringLiteral("Stretched"), picture->stretched);
        boolean(QStringLiteral("KeepAspectRatio"), picture->keepAspectRatio);
        boolean(QStringLiteral("HightQuality"), picture->highQuality);
        const QString link = text(QStringLiteral("FileLink"));
        // The link is resolved against the template's folder; QDir::filePath leaves an absolute
        // FileLink unchanged.
        if (!link.isEmpty())
            picture->loadFromFile(QDir(folder_).filePath(link));
        xml_.skipCurrentElement();
        return picture;
    }

    std::unique_ptr<ReportObject> readTable()
    {
        auto table = std::make_unique<TableObject>();
        readObject(*table);
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("TfrxTableColumn")) {
                // Each TfrxTableColumn grows the table by one column; a column without Width gets
                // TableObject::defaultColumnWidth.
                const int column = table->columnCount();
                table->setColumnCount(column + 1);
                double width = TableObject::defaultColumnWidth;
                number(QStringLiteral("Width"), width);
                table->setColumnWidth(column, width);
                xml_.skipCurrentElement();
            } else if (xml_.name() == QLatin1String("TfrxTableRow")) {
                readRow(*table);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // No skipCurrentElement is needed here, because the loop above has already consumed the
        // table's end element.
        return table;
    }

    void readRow(TableObject& table)
    {
        // Each TfrxTableRow appends one row; a row without Height gets
        // TableObject::defaultRowHeight.
        const int row = table.rowCount();
        table.setRowCount(row + 1);
        double height = TableObject::defaultRowHeight;
        number(QStringLiteral("Height"), height);
        table.setRowHeight(row, height);
        // Cells fill columns from left to right. Cells beyond the columns declared so far are
        // skipped, so only columns that precede a row receive its cells.
        int column = 0;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("TfrxTableCell") && column < table.columnCount())
                readText(table.cell(column++, row));
            // This runs for cells that were read as well, since readText does not move the stream;
            // it also skips every other child element.
            xml_.skipCurrentElement();
        }
    }

    QString path_;
    QString folder_;
    QXmlStreamReader xml_;
    Report& report_;
};

} // namespace

// Existence is checked before opening so that a missing file gets its own message; paths in
// messages use native separators.
void readTemplate(const QString& path, Report& report)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("Nie znaleziono szablonu raportu „%1”").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Nie można otworzyć szablonu raportu „%1”: %2")
                        .arg(shown, fileErrorReason(path, file.error())));
    TemplateReader(path, file, report).read();
}

} // namespace platform::report

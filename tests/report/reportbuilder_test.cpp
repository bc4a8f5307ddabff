// The report command through the window: the sections in the band with their
// styles, the texts as prepared (every placeholder a variable), the exported
// PDF, the refusals, the errors that stop a generation, and the refreshed
// installation results.

#include "reportwindow_fixture.h"

#include "platform/report/pdfexport.h"
#include "platform/report/preview.h"
#include "platform/runtimefolder.h"
#include "report/ukladraportu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace platform::report;

namespace {

// Copies of the two refusal texts; the refusal tests compare the dialog messages against them
// whole, so any change to either text must match here.
const QString kOdmowaEkspl = report::OdmowaWybEkspl;
const QString kOdmowaSzczel = report::OdmowaSzczel;

// Adds to the window fixture the helpers that read back what the builder left in the report: the
// band's objects by kind, the prepared text, and the menu route to a generation.
class ReportBuilderTest : public ReportWindowTest {
protected:
    // One test points the run-time folder at a temporary directory that is deleted when the test
    // ends; clearing the setting before the base teardown keeps later tests from looking there.
    void TearDown() override
    {
        platform::setRuntimeFolder(QString());
        ReportWindowTest::TearDown();
    }

    // The builder places every section's objects on this band, so counting and ordering objects
    // here measures what a generation added.
    Band& band() const { return report().masterData(QStringLiteral("MasterData1")); }
    // Filters by dynamic type but keeps the band's order, so an index into the result follows the
    // order in which the sections were added: for memos, index 5 is the last project-data block
    // and index 7 the first section's text.
    template <typename T> std::vector<T*> objects() const
    {
        std::vector<T*> found;
        for (const auto& object : band().objects())
            if (auto* o = dynamic_cast<T*>(object.get()))
                found.push_back(o);
        return found;
    }
    // Every text of the prepared report, page after page, one line each.
    static QString allText(const PreparedReport& prepared)
    {
        // Pages are joined in order with line breaks, so a check with contains() can match a whole
        // printed line but may not match text that wraps across two lines.
        QStringList lines;
        for (const PreparedPage& page : prepared.pages)
            lines << page.textLines();
        return lines.join(QLatin1Char('\n'));
    }
    // Unlike calling ZbudujRaport directly, the menu action goes through the window, so a refusal
    // or error reaches the test only as a dialog message.
    void generateFromMenu() const
    {
        window->findChild<QAction*>(QStringLiteral("R_GenerujRaport"))->trigger();
    }
};

} // namespace

// Both the operational check and the gravel point are computed first so that no section is refused
// and every section adds its objects.
TEST_F(ReportBuilderTest, EverySectionWithItsStyles)
{
    computeOperational();
    computeGravelPoint();
    ASSERT_TRUE(builder().ZbudujRaport());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(report().page(1).visible);

    const auto memos = objects<MemoObject>();
    const auto pictures = objects<PictureObject>();
    const auto tables = objects<TableObject>();
    // Title and five blocks of project data, then title and text of each section.
    ASSERT_EQ(memos.size(), 6u + 4 * 2);
    // Nine pictures in all, grouped as the sections add them; the loop below checks every one
    // against its frame.
    ASSERT_EQ(pictures.size(), 3u + 2 + 1 + 2 + 1);
    ASSERT_EQ(tables.size(), 1u);

    const MemoObject& title = *memos[0];
    EXPECT_EQ(title.text, control<QWidget>("RE_Tytul")->property("text").toString());
    EXPECT_EQ(std::tuple(title.left, title.top, title.width, title.height),
              std::tuple(10.0, 60.0, 630.0, 65.0));
    EXPECT_EQ(std::tuple(title.font.name, title.font.size, title.font.charset, title.font.color),
              std::tuple(QStringLiteral("Arial"), 10.0 * 1.4, 238, QColor(Qt::black)));
    EXPECT_EQ(std::tuple(title.lineSpacing, title.autoWidth, title.align, title.hAlign),
              std::tuple(3.0, true, BandAlign::Center, HAlign::Center));

    const MemoObject& date = *memos[5];
    EXPECT_EQ(date.text, control<QWidget>("RE_Data")->property("text").toString());
    EXPECT_EQ(std::tuple(date.left, date.top, date.width, date.height),
              std::tuple(10.0, 552.0, 630.0, 430.0));
    EXPECT_EQ(std::tuple(date.font.size, date.font.charset, date.autoWidth, date.align, date.hAlign),
              std::tuple(10.0, 238, false, BandAlign::Center, HAlign::Left));

    // Index 6 is the first section's title, and 7 is its text.
    const MemoObject& forceText = *memos[7];
    EXPECT_EQ(forceText.text, control<QWidget>("M_silainstASTM")->property("text").toString());
    EXPECT_EQ(
        std::tuple(forceText.left, forceText.top, forceText.width, forceText.height, forceText.lineSpacing),
        std::tuple(0.0, 1412.0, 633.7, 781.0, 3.9));
    // These delimiters mark the placeholders in the text; the prepared-text test relies on them
    // when it expects no '<' to be left over.
    EXPECT_EQ(std::tuple(forceText.openDelimiter, forceText.closeDelimiter),
              std::tuple(QStringLiteral("<"), QStringLiteral(">")));

    const PictureObject& drawing = *pictures[0];
    EXPECT_EQ(std::tuple(drawing.left, drawing.top, drawing.width, drawing.height),
              std::tuple(0.0, 1107.0, 630.0, 305.0));
    EXPECT_EQ(std::tuple(drawing.center, drawing.stretched, drawing.highQuality),
              std::tuple(true, true, true));
    // 1890 by 915 is three times the 630 by 305 frame, the same rule the loop below applies to
    // every picture.
    EXPECT_EQ(drawing.image.size(), QSize(1890, 915));
    const PictureObject& page = *pictures[1];
    EXPECT_EQ(std::tuple(page.top, page.width, page.height), std::tuple(2200.0, 465.0, 743.0));
    EXPECT_EQ(std::tuple(page.center, page.stretched, page.highQuality), std::tuple(false, true, true));
    // Each methodology page is drawn at three times its frame, so it prints sharp.
    for (const PictureObject* picture : pictures) {
        SCOPED_TRACE(picture->name.toStdString());
        // For the page at 465 by 743 this expects 1395 by 2229; qRound keeps fractional frame
        // sizes comparable.
        EXPECT_EQ(picture->image.size(), QSize(qRound(picture->width * 3), qRound(picture->height * 3)));
    }

    const TableObject& table = *tables[0];
    // Two rows, the grid's title row and the single computed point, and all 14 of the grid's
    // columns.
    EXPECT_EQ(std::tuple(table.top, table.align, table.rowCount(), table.columnCount()),
              std::tuple(9269.0, BandAlign::Center, 2, 14));
    EXPECT_EQ(std::tuple(table.tableWidth(), table.rowHeight(0), table.rowHeight(1)),
              std::tuple(626.0, 70.0, 21.0));
    const auto& grid = *control<platform::StringGrid>("Tab_S");
    for (int c = 0; c < 14; ++c) {
        SCOPED_TRACE(c);
        for (int r = 0; r < 2; ++r) {
            // Cells are addressed column first, as in the grid, so both sides index the same cell.
            const TableCell& cell = table.cell(c, r);
            EXPECT_EQ(cell.text, grid.cell(c, r));
            // Only data rows allow expressions; the title row is printed as it stands.
            EXPECT_EQ(cell.allowExpressions, r > 0);
            EXPECT_EQ(std::tuple(cell.font.name, cell.hAlign, cell.vAlign),
                      std::tuple(QStringLiteral("Arial Narrow"), HAlign::Center, VAlign::Center));
            const Frame& f = cell.frame;
            EXPECT_TRUE(f.left && f.top && f.right && f.bottom) << "a line on all four edges";
        }
    }
    // The last column of the first point row holds the gravel point's result, the same 417,4 that
    // the PDF test looks for.
    EXPECT_EQ(table.cell(13, 1).text, QStringLiteral("417,4"));

    // Names are lower-cased before duplicates are removed, so two names that differ only in case
    // also fail the check.
    QStringList names;
    for (const auto& object : band().objects())
        names << object->name.toLower();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<int>(band().objects().size())) << "object names are unique";
}

TEST_F(ReportBuilderTest, PreparedTextsShowTheVariablesInBothLocales)
{
    struct Case {
        QLocale locale;
        const char* suma;
        const char* wspBezp;
    };
    // Only the summed load and the safety factor follow the locale's decimal separator; every
    // other expected line is the same in both cases.
    const Case cases[] = {{commaLocale(), "140,76", "13,30"}, {pointLocale(), "140.76", "13.30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suma);
        // The override lasts one iteration, and the results are recomputed under it so the
        // window's texts are written with that locale's separator.
        platform::LocaleOverride locale(c.locale);
        computeOperational();
        computeGravelPoint();
        ASSERT_TRUE(builder().ZbudujRaport());
        const PreparedReport prepared = report().prepare();
        // unresolved holds the names of placeholders that had no variable; it must stay empty for
        // the whole template.
        EXPECT_TRUE(prepared.unresolved.isEmpty())
            << prepared.unresolved.join(QLatin1Char(' ')).toStdString();
        const QString text = allText(prepared);
        for (const QString& line :
             {QStringLiteral("Metoda obliczeniowa siły instalacyjnej: ASTM F1962"),
              QStringLiteral("Rura PE100 SDR 11 DN140"),
              QStringLiteral("Rodzaj płaszcza dla typu 3: nie dotyczy"),
              QStringLiteral("Ciężar objętościowy wody [kN/m3]: 9,81"),
              QStringLiteral("Obciążenie sumaryczne [kPa]: %1").arg(c.suma),
              QStringLiteral("Obliczony współczynnik bezpieczeństwa wyboczenia rury [-]: %1").arg(c.wspBezp),
              QStringLiteral("Spełniono kryterium wyboczenia eksploatacyjnego: TAK"),
              QStringLiteral("Obciążenie od pojazdów [kPa]: 0,00"),
              QStringLiteral("Krytyczne ciśnienie płuczki"),
              QStringLiteral("Obliczenia wykonano programem WIRTAN")}) {
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
        EXPECT_FALSE(text.contains(QLatin1Char('<'))) << "every placeholder is replaced";
        // The drilling-fluid section starts on the tenth page share at the earliest.
        EXPECT_GE(prepared.pageCount(), 11);
        // The last page's footer must name itself as the last, for example "Strona 11 z 11" for
        // eleven pages.
        const QString lastFooter = prepared.pages.back().textLines().join(QLatin1Char(' '));
        EXPECT_TRUE(lastFooter.contains(QStringLiteral("Strona %1 z %1").arg(prepared.pageCount())));
    }
}

TEST_F(ReportBuilderTest, ExportedPdfHoldsTheReport)
{
    computeOperational();
    computeGravelPoint();
    ASSERT_TRUE(builder().ZbudujRaport());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raport.pdf"));
    const PreparedReport prepared = report().prepare();
    // Exports with the builder's own PDF settings, so the text extracted from the file is what a
    // user would get.
    exportPdf(prepared, path, ReportBuilder::frxPDFExport1());
    const QString text = pdfText(path);
    const int pages = prepared.pageCount();
    for (const QString& phrase :
         {QStringLiteral("Sprawdzenie kryterium siły instalacyjnej"),
          QStringLiteral("Sprawdzenie kryterium wyboczenia instalacyjnego"),
          QStringLiteral("Sprawdzenie kryterium wyboczenia eksploatacyjnego"),
          QStringLiteral("Krytyczne ciśnienie płuczki"),
          QStringLiteral("Dopuszczalna siła instalacyjna równa lub większa od maksymalnej:"),
          QStringLiteral("Obciążenie sumaryczne [kPa]: 140,76"), QStringLiteral("żwiry i pospółki ŚZ"),
          QStringLiteral("417,4"), QStringLiteral("Obliczenia wykonano programem WIRTAN"),
          QStringLiteral("Strona 1 z %1").arg(pages), QStringLiteral("Strona %1 z %1").arg(pages)}) {
        EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString();
    }
}

TEST_F(ReportBuilderTest, InstallationBucklingShowsItsOwnMinimum)
{
    // The two minimums are given different values so that the check below can tell which one the
    // section prints: 3,50 must appear, and 2,00 must not.
    setText("LE_MinWspBWybInst", local("3,50"));
    setText("LE_MinWspBezpWybEkspl", local("2,00"));
    // Only this section is chosen, and nothing is computed first; the generation is still expected
    // to succeed.
    onlySections({"CB_WybInst"});
    ASSERT_TRUE(builder().ZbudujRaport());
    const QString text = allText(report().prepare());
    EXPECT_TRUE(text.contains(QStringLiteral("wyboczenia rury [-]: ") + local("3,50"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("wyboczenia rury [-]: ") + local("2,00")));
}

TEST_F(ReportBuilderTest, PressurePipeUsesItsTextAndVerdicts)
{
    // Item 1 of the pipe kind; with this kind the section uses a different text and a different
    // height.
    control<platform::ComboBox>("CB_RodzajRuroc")->setItemIndex(1);
    computeOperational();
    onlySections({"CB_WybEkspl"});
    ASSERT_TRUE(builder().ZbudujRaport());
    const auto memos = objects<MemoObject>();
    // Only this section's title and text, since the project data is not chosen.
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[1]->text, control<QWidget>("M_eksplcisn")->property("text").toString());
    EXPECT_EQ(std::tuple(memos[1]->height, memos[1]->lineSpacing), std::tuple(646.0, 3.9));
    // The variable wekdw is not defined for this pipe kind, yet nothing in the prepared text stays
    // unresolved.
    EXPECT_FALSE(report().variables().contains(QStringLiteral("wekdw")));
    const PreparedReport prepared = report().prepare();
    EXPECT_TRUE(prepared.unresolved.isEmpty()) << prepared.unresolved.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(allText(prepared).contains(QStringLiteral("Rodzaj pracy rurociągu: ciśnieniowy")));
}

TEST_F(ReportBuilderTest, NoSectionLeavesTheTemplateAlone)
{
    onlySections({});
    ASSERT_TRUE(builder().ZbudujRaport());
    EXPECT_TRUE(band().objects().empty());
    // With no section chosen, the template's 100 variables are left as they are.
    EXPECT_EQ(report().variables().names().size(), 100);
    // A second generation starts from the template again.
    onlySections({"CB_DaneOprac"});
    ASSERT_TRUE(builder().ZbudujRaport());
    ASSERT_TRUE(builder().ZbudujRaport());
    // Six objects, not twelve, after two generations: each generation clears what the previous one
    // added.
    EXPECT_EQ(band().objects().size(), 6u);
}

TEST_F(ReportBuilderTest, RefusesOperationalSectionWithoutResults)
{
    computeGravelPoint();
    EXPECT_FALSE(builder().ZbudujRaport());
    // The generation stops at the first section without its results, and only that refusal is
    // shown.
    EXPECT_EQ(dialogs.messages(), QStringList{kOdmowaEkspl});
    // The sections before it were added, none after it.
    EXPECT_EQ(objects<MemoObject>().size(), 6u + 2 * 2);
    EXPECT_TRUE(objects<TableObject>().empty());

    // Without the drilling-fluid result either, only the first refusal shows.
    dialogs.clear();
    // Clearing the first point's result leaves the later section without its result too; the
    // message list still holds a single refusal, because the generation stops at the first one.
    control<platform::StringGrid>("Tab_S")->setCell(13, 1, QString());
    generateFromMenu();
    EXPECT_EQ(dialogs.messages(), QStringList{kOdmowaEkspl});
}

TEST_F(ReportBuilderTest, RefusesDrillingFluidSectionWithoutFirstResult)
{
    computeOperational();
    generateFromMenu();
    EXPECT_EQ(dialogs.messages(), QStringList{kOdmowaSzczel});
    // The sections before the refused one stay in the band.
    EXPECT_FALSE(objects<MemoObject>().empty());
}

TEST_F(ReportBuilderTest, MissingRunTimeFilesStopWithTheirError)
{
    onlySections({"CB_DaneOprac", "CB_SilaInst"});
    QTemporaryDir empty;
    // An empty folder holds no template, so the first error must name it.
    platform::setRuntimeFolder(empty.path());
    generateFromMenu();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("Raport.fr3")))
        << dialogs.messages()[0].toStdString();

    // With the template but without the drawings the first picture stops it.
    dialogs.clear();
    QDir(empty.path()).mkdir(QStringLiteral("Raport"));
    // The template is copied from the application's own run-time folder, so the next file the
    // generation needs is the first picture.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Raport/Raport.fr3"),
                            empty.filePath(QStringLiteral("Raport/Raport.fr3"))));
    generateFromMenu();
    ASSERT_EQ(dialogs.messages().size(), 1);
    // Only the end of the message is compared; it names the missing file.
    EXPECT_TRUE(dialogs.messages()[0].endsWith(QStringLiteral("ciagPlaskiASTM.jpg”: nie ma takiego pliku")))
        << dialogs.messages()[0].toStdString();
}

TEST_F(ReportBuilderTest, RefreshesTheInstallationResultsFirst)
{
    auto* force = control<platform::LabeledEdit>("LE_SilaCiagn");
    const QString computed = force->text();
    // A stale value in the result field; the generation must recompute and overwrite it before the
    // variable msi is read.
    force->setText(QStringLiteral("999,99"));
    onlySections({"CB_SilaInst"});
    ASSERT_TRUE(builder().ZbudujRaport());
    EXPECT_EQ(force->text(), computed);
    EXPECT_EQ(report().variables().evaluate(QStringLiteral("msi")), computed);
}

TEST_F(ReportBuilderTest, RecomputesAPathTypedSinceTheLastRecomputation)
{
    const QString shortPath = control<platform::LabeledEdit>("LE_Traj_L3")->text();
    // Typed but not left: choosing the menu item runs no exit handler.
    control<platform::LabeledEdit>("LE_Traj_L")->setText(local("400,0"));
    onlySections({"CB_SilaInst"});
    ASSERT_TRUE(builder().ZbudujRaport());
    const QString longPath = control<platform::LabeledEdit>("LE_Traj_L3")->text();
    EXPECT_NE(longPath, shortPath);
    // The design itself holds the new length, not only the displayed field.
    EXPECT_DOUBLE_EQ(window->design().trajektoria.L, 400.0);
    EXPECT_EQ(report().variables().evaluate(QStringLiteral("L3")), longPath);
    EXPECT_EQ(report().variables().evaluate(QStringLiteral("msi")),
              control<platform::LabeledEdit>("LE_SilaCiagn")->text());
}

TEST_F(ReportBuilderTest, PdfIsTitledByTheProjectAndSavedBesideIt)
{
    QTemporaryDir dir;
    struct Case {
        QString title;
        QString projectFile;
        QString pdfTitle;
        QString folder;
    };
    const Case cases[] = {
        {QStringLiteral("Przewiert pod rzeką\nOdra  km 12"), dir.filePath(QStringLiteral("odra.trk")),
         QStringLiteral("Przewiert pod rzeką Odra km 12"), dir.path()},
        {QString(), QString(), QStringLiteral("Raport"), QDir::homePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdfTitle.toStdString());
        control<QWidget>("RE_Tytul")->setProperty("text", c.title);
        window->design().SciezkaProjektu = c.projectFile;
        onlySections({"CB_DaneOprac"});
        ASSERT_TRUE(builder().ZbudujRaport());
        PreviewDialog preview(report().prepare(), dialogs, builder().ustawieniaPdf());
        const QString path = dir.filePath(QStringLiteral("raport.pdf"));
        // Queued answers for the file dialog and the confirmation that follows it, taken in order
        // by the export.
        dialogs.fileAnswers.push_back(path);
        dialogs.documentAnswers.push_back(true);
        ASSERT_TRUE(preview.exportToPdf());
        // The file dialog opens beside the project file when there is one.
        EXPECT_EQ(dialogs.shown.front().request.directory, c.folder);

        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
        // pdfinfo must be on the path; a run that has not finished within 30 s fails the case.
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        // The title is escaped and anchored to a whole line, so a title that is only a prefix of
        // the printed one does not pass.
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("(^|\\n)Title: +") +
                                             QRegularExpression::escape(c.pdfTitle) + QStringLiteral("\\n"))))
            << info.toStdString();
        // Clears the shown dialogs and queued answers so that the next case's front() is its own
        // request.
        dialogs.clear();
    }
}

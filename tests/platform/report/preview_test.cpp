/*
 * Tests the report preview dialog built from a prepared report: page navigation and its counter
 * label, zoom limits and the zoom combo box, the window's size on screen, and PDF export. Each
 * fixture test builds a PreviewDialog through preview() and drives it by clicking child widgets
 * found by object name. Every message, file and document request goes to a ScriptedDialogs object.
 * It takes answers queued in fileAnswers and documentAnswers in order and records each dialog in
 * shown, so tests check what the user would have been asked and told.
 */
#include "platform/dialogs.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"

#include "reportfixture.h"
#include "support/qtprinters.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

using namespace platform::report;
using Shown = platform::ScriptedDialogs::Shown;

class ReportPreview : public ::testing::Test, public reporttest::ReportTest {
protected:
    // Adds three memos 1000 units apart to the template's body band.
    // NavigationStaysWithinTheReport asserts that the prepared report then has three pages.
    ReportPreview()
    {
        for (double top : {0.0, 1000.0, 2000.0}) {
            MemoObject& memo = body().addMemo();
            memo.top = top;
            memo.width = 300;
            memo.height = 20;
            memo.text = QStringLiteral("Treść");
        }
    }

    // Prepares the report anew on each call and gives the dialog the fixture's dialogs, so
    // whatever the dialog shows lands in the same shown list the tests read.
    std::unique_ptr<PreviewDialog> preview(PdfSettings settings = {})
    {
        return std::make_unique<PreviewDialog>(report.prepare(), dialogs, settings);
    }

    // Looks the label up by object name; if the dialog's widget names change, this and click()
    // dereference a null pointer.
    QString pageNumber(PreviewDialog& dialog)
    {
        return dialog.findChild<QLabel*>(QStringLiteral("pageNumber"))->text();
    }

    void click(PreviewDialog& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    platform::ScriptedDialogs dialogs;
};

TEST_F(ReportPreview, NavigationStaysWithinTheReport)
{
    auto dialog = preview();
    ASSERT_EQ(dialog->pageCount(), 3);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(pageNumber(*dialog), QStringLiteral("Strona 1 z 3"));
    // The page in each step is zero-based and is expected after the click, while the label shows
    // page + 1.
    struct Step {
        const char* button;
        int page;
    };
    // Previous on the first page stays at 0, and the third next on the last page stays at 2, so
    // both ends hold. First and last then jump, and previous steps back one.
    const Step steps[] = {{"previousPageButton", 0}, {"nextPageButton", 1},  {"nextPageButton", 2},
                          {"nextPageButton", 2},     {"firstPageButton", 0}, {"lastPageButton", 2},
                          {"previousPageButton", 1}};
    for (const Step& step : steps) {
        click(*dialog, step.button);
        EXPECT_EQ(dialog->currentPage(), step.page) << step.button;
        EXPECT_EQ(pageNumber(*dialog), QStringLiteral("Strona %1 z 3").arg(step.page + 1));
    }
    // From page 1, an index past the end moves to the last page rather than leaving the page
    // unchanged.
    dialog->showPage(99);
    EXPECT_EQ(dialog->currentPage(), 2);
    // Navigating never opens a dialog or message.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReportPreview, ZoomScalesThePageWithinItsLimits)
{
    auto dialog = preview();
    const QSize full = dialog->currentPageImage().size();
    // At zoom 1 the page image is A4 in report units, each side rounded to whole pixels.
    EXPECT_EQ(full, QSize(qRound(210 * unitsPerMm), qRound(297 * unitsPerMm)));
    auto* zoom = dialog->findChild<QComboBox*>(QStringLiteral("zoomChoice"));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100%"));
    dialog->setZoom(2);
    EXPECT_EQ(dialog->currentPageImage().size(), QSize(qRound(420 * unitsPerMm), qRound(594 * unitsPerMm)));
    EXPECT_EQ(zoom->currentText(), QStringLiteral("200%"));
    // Zoom in from 2 gives 2.5. That is not an entry in the list, so the combo box shows no
    // selection and puts the percentage in its placeholder text.
    click(*dialog, "zoomInButton");
    EXPECT_DOUBLE_EQ(dialog->zoom(), 2.5);
    EXPECT_EQ(zoom->currentIndex(), -1);
    EXPECT_EQ(zoom->placeholderText(), QStringLiteral("250%"));
    // Out-of-range zooms are clamped: 100 becomes 8 and 0 becomes 0.1.
    dialog->setZoom(100);
    EXPECT_DOUBLE_EQ(dialog->zoom(), 8);
    dialog->setZoom(0);
    EXPECT_DOUBLE_EQ(dialog->zoom(), 0.1);
    // Fitting to the width needs a shown, laid-out window. The bounds are loose because the
    // viewport width depends on the style's frame and scroll bar.
    dialog->resize(900, 1000);
    dialog->show();
    dialog->fitPageWidth();
    EXPECT_GT(dialog->zoom(), 0.5);
    EXPECT_LT(dialog->zoom(), 1.5);
}

TEST_F(ReportPreview, ExportAsksForTheFileAndWritesThePdf)
{
    PdfSettings settings;
    // With openAfterExport set, a successful export is followed by a request to open the file,
    // which appears as the second entry in shown.
    settings.openAfterExport = true;
    auto dialog = preview(settings);
    // The name is chosen without an extension, and the test expects the export to append .pdf.
    const QString chosen = dir.filePath(QStringLiteral("projekt"));
    dialogs.fileAnswers.push_back(chosen);
    click(*dialog, "exportPdfButton");

    ASSERT_EQ(dialogs.shown.size(), 2u);
    const Shown& asked = dialogs.shown[0];
    EXPECT_EQ(asked.kind, Shown::Kind::SaveFile);
    EXPECT_EQ(asked.request.title, QStringLiteral("Eksport do PDF"));
    EXPECT_EQ(asked.request.filter, QStringLiteral("Dokument PDF (*.pdf)"));
    EXPECT_EQ(asked.request.initialName, QStringLiteral("Raport.pdf"));
    EXPECT_TRUE(asked.request.overwritePrompt);
    EXPECT_EQ(dialogs.shown[1].kind, Shown::Kind::OpenDocument);
    EXPECT_EQ(dialogs.shown[1].text, chosen + QStringLiteral(".pdf"));
    EXPECT_EQ(reporttest::pdfPageCount(chosen + QStringLiteral(".pdf")), 3);
}

TEST_F(ReportPreview, AnExportedFileThatCannotBeOpenedIsNamed)
{
    PdfSettings settings;
    settings.openAfterExport = true;
    auto dialog = preview(settings);
    const QString chosen = dir.filePath(QStringLiteral("projekt.pdf"));
    dialogs.fileAnswers.push_back(chosen);
    // The queued false makes the open request fail. The export still reports success and adds one
    // message naming the file with native separators.
    dialogs.documentAnswers.push_back(false);
    EXPECT_TRUE(dialog->exportToPdf());
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{QStringLiteral("Nie można otworzyć pliku „%1”.").arg(QDir::toNativeSeparators(chosen))});
}

TEST_F(ReportPreview, ACancelledOrFailedExportWritesNothing)
{
    auto dialog = preview();
    // A cancelled file choice returns false and shows no message.
    dialogs.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(dialog->exportToPdf());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The folder brak does not exist in dir, so writing fails, one message is shown and no file is
    // left.
    const QString blocked = dir.filePath(QStringLiteral("brak/raport.pdf"));
    dialogs.fileAnswers.push_back(blocked);
    EXPECT_FALSE(dialog->exportToPdf());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("Nie można zapisać pliku PDF")));
    EXPECT_FALSE(QFile::exists(blocked));
}

TEST(ReportPreviewEmpty, AReportWithoutPagesShowsSo)
{
    platform::ScriptedDialogs dialogs;
    // A prepared report with no pages: the counter shows 0 of 0, the page view shows a text,
    // nextPage keeps page 0 and the page image is null.
    PreviewDialog dialog(PreparedReport{}, dialogs, {});
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("pageNumber"))->text(),
              QStringLiteral("Strona 0 z 0"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("pageView"))->text(),
              QStringLiteral("Raport nie ma żadnej strony"));
    dialog.nextPage();
    EXPECT_EQ(dialog.currentPage(), 0);
    EXPECT_TRUE(dialog.currentPageImage().isNull());
}

} // namespace

TEST_F(ReportPreview, OpensWithinTheFreeAreaOfItsScreenAndShowsAWholePage)
{
    auto dialog = preview();
    dialog->show();
    // Maximised, a window manager fits the frame into the free area itself.
    EXPECT_TRUE(dialog->isMaximized());
    const QRect area = dialog->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog->frameGeometry()))
        << dialog->frameGeometry().width() << " x " << dialog->frameGeometry().height();
    EXPECT_GE(dialog->height(), area.height() * 9 / 10) << "the page gets the screen's height";

    auto* zoom = dialog->findChild<QComboBox*>(QStringLiteral("zoomChoice"));
    const int wholePage = zoom->findText(QStringLiteral("Cała strona"));
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. The test
    // emits it itself so that the dialog applies the whole-page zoom.
    zoom->setCurrentIndex(wholePage);
    Q_EMIT zoom->activated(wholePage);
    const QSize page = dialog->currentPageImage().size();
    const QSize view = dialog->findChild<QScrollArea*>(QStringLiteral("pageScroll"))->viewport()->size();
    EXPECT_LE(page.width(), view.width());
    EXPECT_LE(page.height(), view.height());
}

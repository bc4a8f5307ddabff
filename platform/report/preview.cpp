/*
 * Builds and drives the modal report preview. The constructor takes the prepared report, builds
 * the tool bar and scroll view, fits the window to the screen and draws the first page. Every
 * navigation and zoom action goes through showPage or setZoom, which bring their argument into
 * range and call refresh. refresh is the one place that updates the page label, the zoom box and
 * the page picture. Printing and page setup share the printer_ member, so the settings chosen in
 * page setup carry over to the next print.
 */
#include "platform/report/preview.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/report/printing.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace platform::report {

namespace {

constexpr double minimumZoom = 0.1;
constexpr double maximumZoom = 8.0;
// Each zoom in multiplies by this factor and each zoom out divides by it. From 1.0, zoom in gives
// 1.25 and then 1.5625; zoom out gives 0.8.
constexpr double zoomStep = 1.25;
// Each step becomes one combo item at the same index, shown as a rounded percentage (25% … 300%).
constexpr std::array zoomSteps{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0};
// The zoom choices after the percentages.
enum FitChoice { FitWidth = static_cast<int>(zoomSteps.size()), FitPage };
// Space left around the page inside the view, in pixels.
constexpr int viewMargin = 24;

} // namespace

PreviewDialog::PreviewDialog(PreparedReport report, Dialogs& dialogs, PdfSettings pdfSettings,
                             QWidget* parent)
    : QDialog(parent), report_(std::move(report)), dialogs_(dialogs), pdfSettings_(std::move(pdfSettings)),
      printer_(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Podgląd raportu"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    // buildUi must run first, because refresh writes to pageNumber_, zoomChoice_ and pageView_.
    // fitToScreen comes before refresh so the first picture is drawn once the window has its size.
    buildUi();
    fitToScreen();
    refresh();
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::buildUi()
{
    // A tool bar gives what does not fit on a narrow screen an overflow menu.
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("previewTools"));
    tools->setMovable(false);
    const auto button = [&](const QString& name, const QString& text, const QString& hint, auto handler) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        // A push button in a QDialog is auto-default unless told otherwise; turning that off keeps
        // Enter from triggering whichever button has focus.
        b->setAutoDefault(false);
        bind(b, &QPushButton::clicked, this, handler);
        tools->addWidget(b);
        return b;
    };
    button(QStringLiteral("firstPageButton"), QStringLiteral("|<"), QStringLiteral("Pierwsza strona"),
           &PreviewDialog::firstPage);
    button(QStringLiteral("previousPageButton"), QStringLiteral("<"), QStringLiteral("Poprzednia strona"),
           &PreviewDialog::previousPage);
    pageNumber_ = new QLabel(this);
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    tools->addWidget(pageNumber_);
    button(QStringLiteral("nextPageButton"), QStringLiteral(">"), QStringLiteral("Następna strona"),
           &PreviewDialog::nextPage);
    button(QStringLiteral("lastPageButton"), QStringLiteral(">|"), QStringLiteral("Ostatnia strona"),
           &PreviewDialog::lastPage);
    tools->addSeparator();
    button(QStringLiteral("zoomOutButton"), QStringLiteral("−"), QStringLiteral("Pomniejsz"),
           &PreviewDialog::zoomOut);
    zoomChoice_ = new QComboBox(this);
    zoomChoice_->setObjectName(QStringLiteral("zoomChoice"));
    for (double step : zoomSteps)
        zoomChoice_->addItem(QStringLiteral("%1%").arg(qRound(step * 100)));
    zoomChoice_->addItem(QStringLiteral("Szerokość strony"));
    zoomChoice_->addItem(QStringLiteral("Cała strona"));
    bind(zoomChoice_, &QComboBox::activated, this, &PreviewDialog::zoomChosen);
    tools->addWidget(zoomChoice_);
    button(QStringLiteral("zoomInButton"), QStringLiteral("+"), QStringLiteral("Powiększ"),
           &PreviewDialog::zoomIn);
    tools->addSeparator();
    button(QStringLiteral("printButton"), QStringLiteral("Drukuj…"), QStringLiteral("Drukuj raport"),
           &PreviewDialog::print);
    button(QStringLiteral("pageSetupButton"), QStringLiteral("Ustawienia strony…"),
           QStringLiteral("Ustawienia strony wydruku"), &PreviewDialog::pageSetup);
    button(QStringLiteral("exportPdfButton"), QStringLiteral("Eksport do PDF…"),
           QStringLiteral("Zapisz raport w pliku PDF"), &PreviewDialog::exportToPdf);
    // The expanding spacer pushes the close button to the far end of the tool bar.
    auto* gap = new QWidget(tools);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tools->addWidget(gap);
    button(QStringLiteral("closeButton"), QStringLiteral("Zamknij"), QStringLiteral("Zamknij podgląd"),
           &PreviewDialog::accept);

    pageView_ = new QLabel(this);
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setWidget(pageView_);
    // A resizable widget makes the label fill the viewport, so a page smaller than the view is
    // centred by the label's alignment.
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(scroll_, 1);

    const auto shortcut = [this](QKeySequence keys, void (PreviewDialog::*handler)()) {
        bind(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence(Qt::Key_PageDown), &PreviewDialog::nextPage);
    shortcut(QKeySequence(Qt::Key_PageUp), &PreviewDialog::previousPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewDialog::firstPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewDialog::lastPage);
    shortcut(QKeySequence::ZoomIn, &PreviewDialog::zoomIn);
    shortcut(QKeySequence::ZoomOut, &PreviewDialog::zoomOut);
}

void PreviewDialog::fitToScreen()
{
    // Maximised, the window is fitted by the window manager, frame and all,
    // into the free area of its parent's screen, wherever the manager puts
    // the frame. Restored, it keeps a tenth of that area around it for the
    // frame; without a window manager the area is all it gets.
    const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
    const QRect area = where->availableGeometry();
    // One twentieth of the area on each side keeps a tenth in total. On a 1920×1040 area that is
    // 96 and 52 pixels per side, so the restored window is 1728×936.
    const QMargins room(area.width() / 20, area.height() / 20, area.width() / 20, area.height() / 20);
    setGeometry(area.marginsRemoved(room));
    // The geometry is set before the window is maximised, so restoring the window returns to that
    // geometry.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void PreviewDialog::showPage(int index)
{
    // With no pages the upper bound is max(-1, 0) = 0, so current_ stays 0. With 5 pages, index 7
    // becomes 4 and index -1 becomes 0.
    current_ = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    refresh();
    // Each newly shown page starts scrolled to its top.
    scroll_->verticalScrollBar()->setValue(0);
}

void PreviewDialog::firstPage()
{
    showPage(0);
}

void PreviewDialog::previousPage()
{
    showPage(current_ - 1);
}

void PreviewDialog::nextPage()
{
    showPage(current_ + 1);
}

void PreviewDialog::lastPage()
{
    showPage(pageCount() - 1);
}

void PreviewDialog::setZoom(double zoom)
{
    // Repeated zooming stops at the bounds: zoomIn at 8 stays at 8.
    zoom_ = std::clamp(zoom, minimumZoom, maximumZoom);
    refresh();
}

void PreviewDialog::zoomIn()
{
    setZoom(zoom_ * zoomStep);
}

void PreviewDialog::zoomOut()
{
    setZoom(zoom_ / zoomStep);
}

void PreviewDialog::fitPageWidth()
{
    if (pageCount() > 0)
        setZoom((scroll_->viewport()->width() - viewMargin) / report_.pages[current_].size.width());
}

void PreviewDialog::fitWholePage()
{
    if (pageCount() == 0)
        return;
    const QSizeF page = report_.pages[current_].size;
    const QSize view = scroll_->viewport()->size() - QSize(viewMargin, viewMargin);
    // The smaller ratio is used so that both the width and the height fit.
    setZoom(std::min(view.width() / page.width(), view.height() / page.height()));
}

void PreviewDialog::zoomChosen(int index)
{
    if (index == FitWidth)
        fitPageWidth();
    else if (index == FitPage)
        fitWholePage();
    else if (index >= 0 && index < FitWidth)
        setZoom(zoomSteps[static_cast<std::size_t>(index)]);
}

QImage PreviewDialog::currentPageImage() const
{
    if (pageCount() == 0)
        return {};
    // The picture is rendered at 96 dpi times the zoom with no device pixel ratio, so its pixel
    // size is the page size in units times the zoom.
    return renderPageImage(report_.pages[static_cast<std::size_t>(current_)], 96.0 * zoom_);
}

void PreviewDialog::refresh()
{
    pageNumber_->setText(
        QStringLiteral("Strona %1 z %2").arg(pageCount() > 0 ? current_ + 1 : 0).arg(pageCount()));
    // The combo shows a preset only when the zoom equals it within a rounding tolerance. Otherwise
    // the index is -1 and the placeholder shows the actual zoom, for example 125% after one zoomIn
    // from 100%.
    const auto* step = std::find_if(zoomSteps.begin(), zoomSteps.end(),
                                    [this](double z) { return std::abs(z - zoom_) < 1e-9; });
    zoomChoice_->setPlaceholderText(QStringLiteral("%1%").arg(qRound(zoom_ * 100)));
    zoomChoice_->setCurrentIndex(step != zoomSteps.end() ? static_cast<int>(step - zoomSteps.begin()) : -1);
    if (pageCount() == 0) {
        pageView_->setText(QStringLiteral("Raport nie ma żadnej strony"));
        return;
    }
    const double ratio = devicePixelRatioF();
    // The page is rendered at the screen's device pixel ratio and tagged with it, so it is sharp
    // on dense screens and keeps its logical size. At ratio 2 and zoom 1, a 794-unit page becomes
    // 1588 pixels shown as 794.
    QImage picture = renderPageImage(report_.pages[static_cast<std::size_t>(current_)], 96.0 * zoom_ * ratio);
    picture.setDevicePixelRatio(ratio);
    pageView_->setPixmap(QPixmap::fromImage(std::move(picture)));
}

bool PreviewDialog::exportToPdf()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Eksport do PDF");
    request.filter = QStringLiteral("Dokument PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.directory = pdfSettings_.folder;
    // When a folder is configured, the suggested file name is placed inside it.
    request.initialName = pdfSettings_.folder.isEmpty()
                              ? pdfSettings_.defaultFileName
                              : QDir(pdfSettings_.folder).filePath(pdfSettings_.defaultFileName);
    request.overwritePrompt = pdfSettings_.overwritePrompt;
    const std::optional<QString> answer = dialogs_.saveFile(request);
    // A cancelled or empty answer writes nothing and returns false.
    if (!answer || answer->isEmpty())
        return false;
    QString path = *answer;
    // The extension is added only when the name has none: "raport" becomes "raport.pdf", while
    // "a.b" is left as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    try {
        exportPdf(report_, path, pdfSettings_);
    } catch (const Error& error) {
        dialogs_.message(error.message());
        return false;
    }
    // The file is opened only after a successful export.
    if (pdfSettings_.openAfterExport)
        showDocument(dialogs_, path);
    return true;
}

void PreviewDialog::print()
{
    QPrintDialog dialog(&printer_, this);
    // The range offered runs from 1 to the page count, and is at least 1 to 1 when there are no
    // pages. printReport reads the chosen range back from printer_.
    dialog.setMinMax(1, std::max(pageCount(), 1));
    if (dialog.exec() == QDialog::Accepted)
        printReport(report_, printer_);
}

void PreviewDialog::pageSetup()
{
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void showPreview(const Report& report, Dialogs& dialogs, const PdfSettings& pdfSettings, QWidget* parent)
{
    // prepare runs before the dialog exists, so an Error from preparation reaches the caller and
    // no window opens. exec blocks until the preview is closed.
    PreviewDialog preview(report.prepare(), dialogs, pdfSettings, parent);
    preview.exec();
}

} // namespace platform::report

/*
 * Builds the main window in an order where each step depends on the one before: menus, then the
 * five tab pages from the generated forms, then the hidden overlay panels and their pictures.
 * After those come the number fields and area controllers, which find those controls, and last the
 * menu bindings, which capture the controllers. Window events come back here: activation puts the
 * parameters page in front, a resize of the page stack re-centres the page contents, a window
 * resize refreshes the bore-path drawing, and closing asks for confirmation. The design state and
 * the forms are owned through unique pointers and shared by reference with every controller.
 */
#include "app/mainwindow.h"

#include "app/calcpointgrid.h"
#include "app/drillingfluidtab.h"
#include "app/forms.h"
#include "app/helpabout.h"
#include "app/installationchecks.h"
#include "app/numberfields.h"
#include "app/operationaltab.h"
#include "app/parameterstab.h"
#include "app/trajectorytab.h"
#include "data/formpictures.h"
#include "design/design.h"
#include "platform/activation.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/runtimefolder.h"
#include "platform/widgets/overlaypanel.h"
#include "platform/widgets/pagecontrol.h"
#include "platform/widgets/pushbuttons.h"
#include "project/projectfiles.h"
#include "report/reportbuilder.h"
#include "report/reportpanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

const QString kCloseQuestion = QStringLiteral("Zamknąć program? Pamiętaj o zapisaniu projektu!");

} // namespace

MainWindow::MainWindow(platform::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), design_(std::make_unique<design::Design>()),
      forms_(std::make_unique<Forms>())
{
    platform::setErrorBox(*this, dialogs_, [this] { return FormCloseQuery(); });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("WIRTAN 3.0"));
    setFont(QFont(QStringLiteral("Arial"), 9));

    // The client widget holds both the page control and the overlay panels, so a shown panel can
    // lie over the pages.
    client_ = new QWidget(this);
    setCentralWidget(client_);
    buildMenu();
    buildPages();
    buildOverlayPanels();
    loadFormPictures();
    platform::letEnterPressButtons(*this);

    // NumberFields looks its controls up by name across all five pages and the panels, so it can
    // only be made after they are built.
    numberFields_ = std::make_unique<NumberFields>(*this);
    // Made before TrajectoryTab, which keeps a reference to it along with the forms and the
    // design.
    installationChecks_ = std::make_unique<InstallationChecks>(*forms_, *design_);
    trajectoryTab_ = new TrajectoryTab(*forms_, *design_, *installationChecks_, dialogs_, this);
    // The tab controllers live as the window's children.
    new ParametersTab(*forms_, *design_, dialogs_, this);
    operationalTab_ = new OperationalTab(*forms_, *design_, dialogs_, this);
    drillingFluidTab_ = new DrillingFluidTab(*forms_, *design_, dialogs_, this);
    // Runs after the controllers exist because its menu commands call trajectoryTab_ and
    // operationalTab_.
    bindMenuCommands();
    // Page 2 is the bore-path page, so showing it refreshes the drawing for the window's present
    // size.
    platform::bindShow(PageControl1->widget(2), [this] { trajectoryTab_->refreshForWindow(); });

    new platform::ActivationWatcher(this, [this] { DomyslnaZakladka(); });
    // The stacked widget inside the page control has the size of the page area, so its resize is
    // what re-centres the pages.
    platform::bindResize(PageControl1->findChild<QStackedWidget*>(), [this] { CentrujNaEkranie(); });

    // FormCreate comes last because it reads a field of the fluid-pressure page, which must
    // already exist.
    platform::runGuarded(this, [this] { FormCreate(); });
    // main shows the window maximized, so this is the size it returns to when restored.
    resize(1230, 694);
}

// Defaulted here, where Design, Forms, NumberFields and InstallationChecks are complete types, so
// their unique pointers can delete them.
MainWindow::~MainWindow() = default;

// Every menu and action gets an object name; bindMenuCommands finds the actions by exactly these
// names, so a renamed item loses its command.
void MainWindow::buildMenu()
{
    struct Item {
        const char* name;
        const char* caption;
    };
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<Item> items;
    };
    const Menu menus[] = {
        {"Pliki",
         "Pliki",
         {{"P_Otworz", "Otwórz projekt"}, {"P_Zapisz", "Zapisz projekt"}, {"P_Zakoncz", "Zakończ program"}}},
        {"Raport", "Raport", {{"R_GenerujRaport", "Generuj raport"}, {"R_SkladRap", "Konfiguracja raportu"}}},
        {"Pomoc", "Pomoc", {{"Pom_ObslugaProg", "Obsługa programu"}, {"Pom_Oprogramie", "O programie"}}},
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (const Menu& menu : menus) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        m->setObjectName(QString::fromUtf8(menu.name));
        for (const Item& item : menu.items) {
            QAction* action = m->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
        }
    }
}

void MainWindow::bindMenuCommands()
{
    // findChild returns nullptr for a name that no action carries.
    auto item = [this](const char* name) { return findChild<QAction*>(QString::fromUtf8(name)); };
    auto* projectFiles = new ProjectFiles(*this, *design_, dialogs_);
    // Opening a project that replaces the inputs makes the trajectory tab drop its results.
    connect(projectFiles, &ProjectFiles::replacingInputs, trajectoryTab_, &TrajectoryTab::forgetResults);
    // The report recomputes the bore path first, so that a path typed or
    // opened since the last recomputation never appears beside forces and
    // buckling results of the one before; the two checks then run once more
    // so that a design they cannot compute stops the report with its message.
    // A path along which they cannot compute at all leaves them nothing to
    // run: its verdict refuses the installation sections alone. The
    // operational check runs again from its tab as its button runs it, which
    // also gives the cover layers back their operational thicknesses.
    PrzygotowanieRaportu przygotowanie;
    przygotowanie.odswiezInstalacje = [this] {
        trajectoryTab_->RysujTraj();
        if (!design_->trajektoria.Obliczalna)
            return;
        installationChecks_->ObliczSileInst();
        installationChecks_->ObliczWybInst();
    };
    // Returns nullopt when the check ran, or the calculation's message when it stopped, so the
    // report can stop with that message.
    przygotowanie.odswiezWybEkspl = [this] { return operationalTab_->ObliczWybEkspl(); };
    // The preparation steps are moved into the report builder.
    auto* reportBuilder = new ReportBuilder(*this, *design_, dialogs_, std::move(przygotowanie));
    auto* reportPanel = new ReportPanel(*this, *reportBuilder);
    auto* helpAbout = new HelpAbout(*forms_, dialogs_, this);
    platform::bind(item("P_Otworz"), &QAction::triggered, projectFiles, &ProjectFiles::Menu_Otworz);
    platform::bind(item("P_Zapisz"), &QAction::triggered, projectFiles, &ProjectFiles::Menu_Zapisz);
    platform::bind(item("P_Zakoncz"), &QAction::triggered, this, &MainWindow::Menu_Zakoncz);
    platform::bind(item("R_GenerujRaport"), &QAction::triggered, reportBuilder,
                   &ReportBuilder::Menu_GenerujRaport);
    platform::bind(item("R_SkladRap"), &QAction::triggered, reportPanel, &ReportPanel::R_SkladRapClick);
    platform::bind(item("Pom_ObslugaProg"), &QAction::triggered, helpAbout, &HelpAbout::Menu_Pomoc_Obsluga);
    platform::bind(item("Pom_Oprogramie"), &QAction::triggered, helpAbout, &HelpAbout::Pom_OprogramieClick);
}

void MainWindow::buildPages()
{
    PageControl1 = new platform::PageControl(client_);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // A margin-free layout makes the page control fill the whole client area.
    auto* fill = new QVBoxLayout(client_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(PageControl1);

    // A page is born inside the page control, so that its controls take the
    // window's font as they are made instead of all changing it when the page
    // is added.
    auto addPage = [this](auto& ui, const QString& caption) {
        auto* page = new QWidget(PageControl1);
        ui.setupUi(page);
        PageControl1->addTab(page, caption);
    };
    // The order of these calls sets the tab indices: 0 project data, 1 parameters, 2 bore path, 3
    // operational buckling, 4 fluid pressure; the constructor's widget(2) and setCurrentIndex(1)
    // rely on it.
    addPage(forms_->daneProj, QStringLiteral("Dane projektu"));
    addPage(forms_->daneWyj, QStringLiteral("Parametry wyjściowe"));
    addPage(forms_->trajektoria, QStringLiteral("Trajektoria przewiertu"));
    addPage(forms_->wybEkspl, QStringLiteral("Wyboczenie eksploatacyjne"));
    addPage(forms_->szczelin, QStringLiteral("Krytyczne ciśnienie płuczki"));
    // Only possible after the fluid-pressure page is set up, since Tab_S is one of its controls.
    setupCalculationPointGrid(*forms_->szczelin.Tab_S);
    fillSoilLists();
    PageControl1->setCurrentIndex(1);
}

void MainWindow::fillSoilLists()
{
    // One soil table serves all five lists; each starts on its second soil.
    auto fill = [](platform::ComboBox* list, const QStringList& soils) {
        list->addItems(soils);
        list->setItemIndex(1);
    };
    // The fluid-pressure list takes PozycjeGruntowPluczki, while the four operational-buckling
    // lists below take PozycjeGruntowEkspl.
    fill(forms_->szczelin.CB_RodzajGruntuTyp, design::PozycjeGruntowPluczki());
    auto& w = forms_->wybEkspl;
    for (platform::ComboBox* list :
         {w.CB_RodzajGruntuW1, w.CB_RodzajGruntuW2_1, w.CB_RodzajGruntuW2_2, w.CB_RodzajGruntuW2_3})
        fill(list, design::PozycjeGruntowEkspl());
}

void MainWindow::buildOverlayPanels()
{
    // Both panels are children of the client widget rather than of a page, so they can cover any
    // page.
    P_SkladRaport = new platform::OverlayPanel(client_);
    forms_->skladRaport.setupUi(P_SkladRaport);
    P_Oprogramie = new platform::OverlayPanel(client_);
    forms_->oprogramie.setupUi(P_Oprogramie);
    for (platform::OverlayPanel* panel : {P_SkladRaport, P_Oprogramie}) {
        // Hidden at start and raised above the page control so that, once shown, they lie on top
        // of it.
        panel->hide();
        panel->raise();
    }
}

void MainWindow::loadFormPictures()
{
    // Read when first shown: none of them is on the page in front at start.
    forms_->wybEkspl.ImgWybEkspl->setPictureFile(formpictures::imgWybEkspl());
    forms_->szczelin.Image3->setPictureFile(formpictures::image3());
    forms_->oprogramie.Image2->setPictureFile(formpictures::image2());
}

void MainWindow::loadTranslations()
{
    // Qt's own dialogs and messages in Polish; without the file they stay English.
    const QString folder = platform::runtimePath(QStringLiteral("Lang"));
    auto* translator = new QTranslator(this);
    // On success the translator stays installed and is freed with the window through its parent; a
    // failed load deletes it at once.
    if (translator->load(QStringLiteral("qtbase_pl"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void MainWindow::FormCreate()
{
    loadTranslations();
    // The name tables are reset to their constants first, so the override of entry 21 below is not
    // overwritten.
    design_->NazwyG = design::NazwyGStale();
    design_->NazwyGSkrot = design::NazwyGSkrotStale();
    // Entry 21 takes the text of LE_NazwaG_W1 as it stands at creation.
    design_->NazwyGSkrot[21] = forms_->szczelin.LE_NazwaG_W1->text();
    design_->LiczbaWierszy = 2;
}

void MainWindow::DomyslnaZakladka()
{
    // Only the zero element is ensured: cutting a filled list would throw away
    // the obstacles the user entered.
    if (design_->przeszkody.lista.empty())
        design_->przeszkody.lista.push_back(design::Przeszkoda{});
    // Index 1 is the parameters page.
    PageControl1->setCurrentIndex(1);
}

void MainWindow::CentrujNaEkranie()
{
    // W and H are the size of the page area that every page is given.
    auto* stack = PageControl1->findChild<QStackedWidget*>();
    const int W = stack->width();
    const int H = stack->height();
    // Every page, not only the visible one, gets the full size, so the positions below hold
    // whichever page is shown next.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->resize(W, H);

    auto centre = [W](QWidget* container, int areaHeight) {
        container->move(platform::centredOffset(W, container->width()),
                        platform::centredOffset(areaHeight, container->height()));
    };
    centre(forms_->daneProj.GB_DaneOpracowania, H);
    centre(forms_->daneWyj.Panel_DaneWyj, H);

    QWidget* rysunek = forms_->wybEkspl.GB_Rysunek;
    // On the operational page the panel is centred in the height above the drawing group, which is
    // pinned full width to the bottom edge; the picture is then centred inside that group.
    centre(forms_->wybEkspl.PanelWybEkspl, H - rysunek->height());
    rysunek->setGeometry(0, H - rysunek->height(), W, rysunek->height());
    QWidget* picture = forms_->wybEkspl.ImgWybEkspl;
    picture->move(platform::centredOffset(W, picture->width()),
                  platform::centredOffset(rysunek->height(), picture->height()));

    QWidget* trajektoria = forms_->trajektoria.PanelTrajektoria;
    // The bore-path panel is centred across only and keeps its vertical position.
    trajektoria->move(platform::centredOffset(W, trajektoria->width()), trajektoria->y());
    centre(forms_->szczelin.GB_Szczelinowanie, H);
}

bool MainWindow::FormCloseQuery()
{
    // True when the user confirms the close.
    return dialogs_.question(kCloseQuestion, QStringLiteral("WIRTAN"), platform::DialogIcon::Warning);
}

void MainWindow::Menu_Zakoncz()
{
    // close() sends a close event, so leaving through the menu asks the same question as the
    // window's close button.
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Starts false, so if the guarded query does not complete the window stays open.
    bool canClose = false;
    platform::runGuarded(this, [&] { canClose = FormCloseQuery(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first so the drawing is refreshed for the new size.
    QMainWindow::resizeEvent(event);
    platform::runGuarded(this, [this] { trajectoryTab_->refreshForWindow(); });
}

#include "app/trajectorytab.h"

#include "app/fieldreader.h"
#include "app/forms.h"
#include "app/installationchecks.h"
#include "app/obstaclebuttons.h"
#include "app/trackbarreadout.h"
#include "design/calculationerror.h"
#include "design/design.h"
#include "design/rysunektrajektorii.h"
#include "design/trajektoria.h"
#include "design/ukladrysunku.h"
#include "platform/activecontrol.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

using platform::formatNumber;

namespace {
const QString kOneDecimal = QStringLiteral("0.0");
const QString kTwoDecimals = QStringLiteral("0.00");

// The number in a field of the bore path; a text that is no number names the
// field.
double liczba(const platform::Edit* field)
{
    return FieldReader(design::NazwaTrajektorii)(field);
}

// Writes a normalised input back. The recomputation of a window event (a
// resize) may run while the user is typing in one of these fields: the text
// being typed stays as it is until the user leaves the field, whose exit then
// normalises it.
void writeBack(platform::Edit* field, const QString& text)
{
    if (!platform::isBeingEdited(*field))
        field->setText(text);
}

void reformat(platform::Edit* field, const QString& pattern)
{
    writeBack(field, formatNumber(liczba(field), pattern));
}

// Applies the coupling of one up-down pair from the member that moved last.
void couple(platform::UpDown* we, platform::UpDown* wy, int zmianaWe, int zmianaWy, int roznica)
{
    const auto partner = design::SprzezPare(we->position(), wy->position(), zmianaWe, zmianaWy, roznica);
    if (!partner)
        return;
    (partner->Ustaw == design::PozycjaPartnera::Czlon::We ? we : wy)->setPosition(partner->Pozycja);
}
} // namespace

TrajectoryTab::TrajectoryTab(Forms& forms, design::Design& design, InstallationChecks& checks,
                             platform::Dialogs& dialogs, QObject* parent)
    : QObject(parent), forms_(forms), design_(design), checks_(checks),
      readout_(new TrackBarReadout(forms, design, this))
{
    new ObstacleButtons(
        forms, design, dialogs, [this](const std::function<void()>& step) { drawOnPicture(step); }, this);
    bindEvents();
}

void TrajectoryTab::bindEvents()
{
    auto& t = forms_.trajektoria;
    // A message longer than the status line shows from its start, and whole
    // in the line's tool tip.
    connect(t.LE_Traj_Status, &QLineEdit::textChanged, this,
            [status = t.LE_Traj_Status](const QString& text) {
                status->setCursorPosition(0);
                status->setToolTip(text);
            });
    for (platform::LabeledEdit* field :
         {t.LE_Traj_L, t.LE_prostyL5, t.LE_prostyL1, t.LE_Traj_MinR, t.LE_Traj_Hwy, t.LE_Traj_Hwe,
          t.LE_Traj_beta, t.LE_Traj_alfa, t.LE_MinWspBWybInst})
        platform::bind(field, &platform::Edit::exited, this, &TrajectoryTab::RysujTraj);
    for (platform::UpDown* upDown : {t.UD_Traj_Hwy, t.UD_Traj_Hwe, t.UD_Traj_KatWy, t.UD_Traj_KatWe})
        platform::bind(upDown, &platform::UpDown::clicked, this, &TrajectoryTab::RysujTraj_Click);
    platform::bind(t.UD_Traj_Hwe, &platform::UpDown::changing, this, &TrajectoryTab::UD_Traj_HweChanging);
    platform::bind(t.UD_Traj_Hwy, &platform::UpDown::changing, this, &TrajectoryTab::UD_Traj_HwyChanging);
    platform::bind(t.UD_Traj_KatWe, &platform::UpDown::changing, this, &TrajectoryTab::UD_Traj_KatWeChanging);
    platform::bind(t.UD_Traj_KatWy, &platform::UpDown::changing, this, &TrajectoryTab::UD_Traj_KatWyChanging);
    platform::bindClick(t.CB_PolaczH, this, [this] { CB_PolaczHClick(); });
    platform::bindClick(t.CB_PolaczK, this, [this] { CB_PolaczKClick(); });
    // Leaving the delete button redraws the picture without the deleted
    // obstacles, whose crosses were only painted over.
    platform::bindExit(t.B_UsunPrzeszk, [this] { RysujTraj(); });
}

void TrajectoryTab::PrzywrocKolory()
{
    auto& t = forms_.trajektoria;
    t.LE_Traj_MinR->setColor(platform::colors::window);
    for (platform::Edit* result :
         {t.LE_SilaCiagn, t.LE_DopSilaCiagn, t.LE_Traj_L3, t.LE_Traj_Rwy, t.LE_Traj_Rwe})
        result->setColor(platform::colors::menu);
    t.LE_MinWspBWybInst->setColor(platform::colors::window);
    t.LE_WspBezpInst->setColor(platform::colors::menu);
}

void TrajectoryTab::clampAngle(platform::LabeledEdit* field, platform::UpDown* upDown)
{
    const design::KatPoZacisnieciu kat = design::ZacisnijKat(liczba(field));
    if (kat.Tekst)
        writeBack(field, *kat.Tekst);
    upDown->setPosition(kat.Pozycja);
}

void TrajectoryTab::RysujTraj()
{
    recompute([this] { openFromTexts(); });
}

void TrajectoryTab::RysujTraj_Click()
{
    recompute([this] { openFromPositions(); });
}

void TrajectoryTab::refreshForWindow()
{
    try {
        RysujTraj();
    } catch (const design::BrakLiczby& error) {
        // The box belongs to what the user did: they met it when they acted.
        // A resize or the tab shown says it on the status line alone, also
        // for a field of the path, whose results stay those of its last run.
        forms_.trajektoria.LE_Traj_Status->setText(error.message());
    }
}

// The typed texts are the source: the up-downs follow them, the lengths are
// reformatted and the angles clamped.
void TrajectoryTab::openFromTexts()
{
    auto& t = forms_.trajektoria;
    auto& s = design_.sprzezenie;
    t.UD_Traj_Hwe->setPosition(design::PozycjaGlebokosci(liczba(t.LE_Traj_Hwe)));
    t.UD_Traj_Hwy->setPosition(design::PozycjaGlebokosci(liczba(t.LE_Traj_Hwy)));
    if (t.CB_PolaczH->isChecked())
        s.RoznicaPozH = t.UD_Traj_Hwe->position() - t.UD_Traj_Hwy->position();
    for (platform::LabeledEdit* length : {t.LE_Traj_L, t.LE_prostyL5, t.LE_prostyL1, t.LE_Traj_MinR})
        reformat(length, kOneDecimal);
    reformat(t.LE_MinWspBWybInst, kTwoDecimals);
    clampAngle(t.LE_Traj_alfa, t.UD_Traj_KatWe);
    clampAngle(t.LE_Traj_beta, t.UD_Traj_KatWy);
    if (t.CB_PolaczK->isChecked())
        s.RoznicaPozKat = t.UD_Traj_KatWe->position() - t.UD_Traj_KatWy->position();
}

// The up-down positions are the source: the coupled pairs follow the member
// that moved last, and the four texts are rewritten from the positions.
void TrajectoryTab::openFromPositions()
{
    auto& t = forms_.trajektoria;
    const auto& s = design_.sprzezenie;
    if (t.CB_PolaczH->isChecked())
        couple(t.UD_Traj_Hwe, t.UD_Traj_Hwy, s.ZmianaHwe, s.ZmianaHwy, s.RoznicaPozH);
    if (t.CB_PolaczK->isChecked())
        couple(t.UD_Traj_KatWe, t.UD_Traj_KatWy, s.ZmianaKatWe, s.ZmianaKatWy, s.RoznicaPozKat);
    t.LE_Traj_Hwe->setText(formatNumber(design::GlebokoscZPozycji(t.UD_Traj_Hwe->position()), kOneDecimal));
    t.LE_Traj_Hwy->setText(formatNumber(design::GlebokoscZPozycji(t.UD_Traj_Hwy->position()), kOneDecimal));
    t.LE_Traj_alfa->setText(formatNumber(design::KatZPozycji(t.UD_Traj_KatWe->position()), kOneDecimal));
    t.LE_Traj_beta->setText(formatNumber(design::KatZPozycji(t.UD_Traj_KatWy->position()), kOneDecimal));
}

// Each stage either shows results that belong to the inputs on screen or
// shows none: a path that cannot be computed empties every result with its
// reason on the status line, the checks empty their own results, and a
// picture that cannot be drawn leaves the drawing blank. A text that is no
// number in a trajectory field stops everything before any result changes;
// one in a field of the checks is raised as well, once the path and its
// picture are shown.
void TrajectoryTab::recompute(const std::function<void()>& opening)
{
    PrzywrocKolory();
    try {
        design::WZakresieTrajektorii(forms_.daneWyj.RB_PRCI->isChecked(), [&] {
            opening();
            computePath();
        });
    } catch (const design::BrakLiczby&) {
        throw;
    } catch (const design::CalculationError& error) {
        showUncomputedPath(error.message());
        return;
    }
    const std::optional<design::BrakLiczby> unreadable = checks_.runForTrajectory();
    drawOnPicture([this] {
        RysujSciezke();
        PrzywrocSuwak();
    });
    if (unreadable)
        throw *unreadable;
}

// A picture that would place a point beyond the range of numbers (an obstacle
// stored absurdly far away or deep) is not drawn: the drawing stays blank and
// the status line says what to check, once, instead of an error box at every
// redraw.
void TrajectoryTab::drawOnPicture(const std::function<void()>& step)
{
    try {
        design::WZakresieObliczen(QStringLiteral("Rysunek trajektorii"),
                                  QStringLiteral("Sprawdź odległości i zagłębienia przeszkód."), step);
    } catch (const design::CalculationError& error) {
        drawNothing(error.message());
    }
}

void TrajectoryTab::computePath()
{
    auto& t = forms_.trajektoria;
    auto& uklad = design_.uklad;
    uklad.MargBoczny = 42;
    uklad.MargGorny = 25;
    uklad.SzerPrzerwy = 60;

    // Every text is read before the path changes, so a text that is no
    // number leaves the whole previous path in place, never part of it.
    design::DaneTrajektorii dane;
    dane.MinR = liczba(t.LE_Traj_MinR);
    dane.HC = liczba(t.LE_Traj_Hwe);
    dane.HD = liczba(t.LE_Traj_Hwy);
    dane.L = liczba(t.LE_Traj_L);
    dane.Alfa = liczba(t.LE_Traj_alfa);
    dane.L1 = liczba(t.LE_prostyL1);
    dane.Beta = liczba(t.LE_Traj_beta);
    dane.L5 = liczba(t.LE_prostyL5);
    dane.OdcinkiProste = forms_.daneWyj.RB_PRCI->isChecked();

    const design::WynikTrajektorii wynik = design::ObliczTrajektorie(dane);
    design::Trajektoria& traj = design_.trajektoria;
    traj = design::Trajektoria{};
    traj.MinR = dane.MinR;
    traj.HC = dane.HC;
    traj.HD = dane.HD;
    traj.L = dane.L;
    traj.Alfa = dane.Alfa;
    traj.L1 = dane.L1;
    traj.Beta = dane.Beta;
    traj.L5 = dane.L5;
    traj.L2 = wynik.L2;
    traj.L3 = wynik.L3;
    traj.L4 = wynik.L4;
    traj.Rwe = wynik.Rwe;
    traj.Rwy = wynik.Rwy;
    traj.Hmax = wynik.Hmax;
    traj.HBA = wynik.HBA;
    traj.HCB = wynik.HCB;
    traj.HED = wynik.HED;
    traj.HFE = wynik.HFE;
    traj.Blad = wynik.Blad;
    traj.Obliczalna = wynik.Obliczalna;

    t.LE_Traj_L2->setText(formatNumber(wynik.L2, kOneDecimal));
    t.LE_Traj_Rwe->setText(formatNumber(wynik.Rwe, kOneDecimal));
    t.LE_Traj_L4->setText(formatNumber(wynik.L4, kOneDecimal));
    t.LE_Traj_Rwy->setText(formatNumber(wynik.Rwy, kOneDecimal));
    t.LE_Traj_L3->setText(formatNumber(wynik.L3, kOneDecimal));
    if (wynik.ZolteMinR)
        t.LE_Traj_MinR->setColor(platform::colors::warning);
    if (wynik.ZolteRwe)
        t.LE_Traj_Rwe->setColor(platform::colors::warning);
    if (wynik.ZolteRwy)
        t.LE_Traj_Rwy->setColor(platform::colors::warning);
    if (wynik.ZolteL3)
        t.LE_Traj_L3->setColor(platform::colors::warning);
    t.LE_Traj_Status->setText(wynik.Status);
}

// A path the numbers cannot hold, or none computed yet from the inputs on
// screen: the reason (if any) on the status line, and no length, radius,
// force, buckling result, picture or readout of any path.
void TrajectoryTab::showUncomputedPath(const QString& reason)
{
    auto& t = forms_.trajektoria;
    design_.trajektoria = design::Trajektoria{};
    design_.trajektoria.Blad = reason;
    design_.trajektoria.Obliczalna = false;
    for (platform::Edit* result : {t.LE_Traj_L2, t.LE_Traj_Rwe, t.LE_Traj_L4, t.LE_Traj_Rwy, t.LE_Traj_L3})
        result->clear();
    checks_.clearResults();
    t.LE_Traj_Status->setText(reason);
    drawNothing(std::nullopt);
}

void TrajectoryTab::forgetResults()
{
    PrzywrocKolory();
    showUncomputedPath(QString());
}

// The main window's client area: the window without its menu bar.
QWidget* TrajectoryTab::clientArea() const
{
    QWidget* window = forms_.trajektoria.ScrollBox1->window();
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    return mainWindow != nullptr && mainWindow->centralWidget() != nullptr ? mainWindow->centralWidget()
                                                                           : window;
}

// The width inside the scroll box: less its vertical scroll bar when the
// picture is taller than the box. Worked out here rather than read from the
// viewport, which a box on a hidden tab does not lay out until it is shown.
int TrajectoryTab::scrollBoxClientWidth(int pictureHeight) const
{
    QScrollArea* box = forms_.trajektoria.ScrollBox1;
    const bool scrollBar = pictureHeight > box->height();
    return box->width() - (scrollBar ? box->verticalScrollBar()->sizeHint().width() : 0);
}

void TrajectoryTab::RysujSciezke()
{
    auto& t = forms_.trajektoria;
    auto& uklad = design_.uklad;
    const auto& traj = design_.trajektoria;
    const QSize client = clientArea()->size();
    t.ScrollBox1->resize(client.width() - 12, client.height() - 350);

    // A first scale from the window's width gives the height; the height
    // decides whether the box shows a vertical scroll bar, and the width
    // that leaves gives the final scale.
    const design::Skalowanie rough = design::ObliczSkale(client.width() - 9, traj, uklad);
    if (rough.Brak != design::BrakRysunku::Zaden) {
        drawNothing(refusal(rough.Brak));
        return;
    }
    const int height = design::WysokoscRysunku(rough.Skala, traj, uklad);
    t.drawingArea->resize(t.drawingArea->width(), height);
    t.Image1->resize(scrollBoxClientWidth(height) - 5, height);
    const int W = t.Image1->width();
    const design::Skalowanie exact = design::ObliczSkale(W, traj, uklad);
    if (exact.Brak != design::BrakRysunku::Zaden) {
        drawNothing(refusal(exact.Brak));
        return;
    }
    uklad.Skala = exact.Skala;
    uklad.SzerRysunku = W;
    uklad.ZakresSuwaka = W - 2 * uklad.MargBoczny;
    t.drawingArea->resize(t.Image1->x() + W, height);
    // The bar is as much wider than its range as its handle is long, so
    // that one step is one pixel column of the picture.
    t.TrackBar1->resize(W - 61, t.TrackBar1->height());
    t.TrackBar1->setMax(uklad.ZakresSuwaka);

    const bool opisL5 = liczba(t.LE_prostyL5) > 0;
    const bool opisL1 = liczba(t.LE_prostyL1) > 0;
    design::RysujTrajektorie(t.Image1->canvas(),
                             {traj, uklad, design_.przeszkody.lista, t.Image1->size(), opisL5, opisL1});

    design::RysujKreskeKursora(t.Image_Kreska->canvas());
    const design::KreskaKursora kreska =
        design::UkladWspolrzednych(traj, uklad).Kreska(t.TrackBar1->position());
    t.Image_Kreska->setGeometry(t.Image_Kreska->x(), t.Image1->y() + kreska.Gora, t.Image_Kreska->width(),
                                kreska.Wysokosc);
    t.Image_Kreska->show();
}

// What the status line says about a layout the scale refused. A window too
// narrow for any picture says nothing about the path.
std::optional<QString> TrajectoryTab::refusal(design::BrakRysunku reason) const
{
    if (reason != design::BrakRysunku::Trajektoria)
        return std::nullopt;
    return design::KomunikatBrakuRysunku(design_.trajektoria);
}

// A layout without a picture: a blank drawing, no cursor line, an empty
// readout, and the reason on the status line when there is one to give.
void TrajectoryTab::drawNothing(const std::optional<QString>& reason)
{
    auto& t = forms_.trajektoria;
    design_.uklad.Skala = 0;
    t.Image1->clear();
    t.Image_Kreska->hide();
    readout_->clear();
    if (reason)
        t.LE_Traj_Status->setText(*reason);
}

void TrajectoryTab::PrzywrocSuwak()
{
    readout_->PrzywrocSuwak();
}

void TrajectoryTab::UD_Traj_HweChanging()
{
    design_.sprzezenie.ZmianaHwe = 1;
    design_.sprzezenie.ZmianaHwy = 0;
}

void TrajectoryTab::UD_Traj_HwyChanging()
{
    design_.sprzezenie.ZmianaHwe = 0;
    design_.sprzezenie.ZmianaHwy = 1;
}

void TrajectoryTab::UD_Traj_KatWeChanging()
{
    design_.sprzezenie.ZmianaKatWe = 1;
    design_.sprzezenie.ZmianaKatWy = 0;
}

void TrajectoryTab::UD_Traj_KatWyChanging()
{
    design_.sprzezenie.ZmianaKatWe = 0;
    design_.sprzezenie.ZmianaKatWy = 1;
}

void TrajectoryTab::CB_PolaczHClick()
{
    auto& t = forms_.trajektoria;
    design_.sprzezenie.RoznicaPozH =
        t.CB_PolaczH->isChecked() ? t.UD_Traj_Hwe->position() - t.UD_Traj_Hwy->position() : 0;
}

void TrajectoryTab::CB_PolaczKClick()
{
    auto& t = forms_.trajektoria;
    design_.sprzezenie.RoznicaPozKat =
        t.CB_PolaczK->isChecked() ? t.UD_Traj_KatWe->position() - t.UD_Traj_KatWy->position() : 0;
}

#include "app/trackbarreadout.h"

#include "app/forms.h"
#include "design/design.h"
#include "design/odczytsuwaka.h"
#include "design/tekstnaliczbe.h"
#include "platform/events.h"

TrackBarReadout::TrackBarReadout(Forms& forms, design::Design& design, QObject* parent)
    : QObject(parent), forms_(forms), design_(design)
{
    auto& t = forms_.trajektoria;
    platform::bind(t.TrackBar1, &platform::TrackBar::changed, this, &TrackBarReadout::PokazTraj);
    platform::bindExit(t.B_WprowadzPrzeszk, [this] { PokazTraj(); });
}

void TrackBarReadout::PokazTraj()
{
    if (!design::JestRysunek(design_.uklad))
        return;
    auto& t = forms_.trajektoria;
    const design::UkladWspolrzednych w(design_.trajektoria, design_.uklad);
    const design::WynikOdczytu wynik =
        design::OdczytSuwaka(t.TrackBar1->position(), w, design_.przeszkody.lista);
    if (wynik.Teksty) {
        t.L_OdlgOpis->setText(wynik.Teksty->OpisOdleglosci);
        t.E_odlgPokaz->setText(wynik.Teksty->Odleglosc);
        t.E_ZaglOsiPrzew->setText(wynik.Teksty->GlebokoscOsi);
        t.L_ZaglPrzew->setText(wynik.Teksty->OpisOsi);
        t.L_ZaglPrzesz->setText(wynik.Teksty->OpisPrzeszkody);
    }
    t.Image_Kreska->setGeometry(wynik.Kreska.Lewa, t.Image1->y() + wynik.Kreska.Gora, t.Image_Kreska->width(),
                                wynik.Kreska.Wysokosc);
    t.E_ZaglPrzeszkody->setText(wynik.GlebokoscPrzeszkody);
    auto& odczyt = design_.odczyt;
    odczyt.PrzeszkodaPodKursorem = wynik.PrzeszkodaPodKursorem;
    odczyt.PrzeszkodyNaPozycji = wynik.PrzeszkodyNaPozycji;
    odczyt.IndeksNaPozycji = wynik.IndeksNaPozycji;
}

void TrackBarReadout::PrzywrocSuwak()
{
    if (!design::JestRysunek(design_.uklad))
        return;
    auto& t = forms_.trajektoria;
    auto& odczyt = design_.odczyt;
    // Emptied while the path could not be drawn: nothing below would fill it
    // again unless the bar moves, so the readout runs once at the end.
    const bool wasCleared = t.E_ZaglPrzeszkody->text().isEmpty();
    const design::UkladWspolrzednych w(design_.trajektoria, design_.uklad);
    if (const auto strona = design::StronaZOpisu(t.L_OdlgOpis->text())) {
        // A readout emptied by a layout without a picture still stands for
        // the distance it showed last, which clear() kept.
        keepShownDistance();
        // Each position that differs from the bar's runs the readout.
        t.TrackBar1->setPosition(design::PozycjaDlaOdleglosci(*strona, odczyt.OdlegloscKursora, w));
        t.TrackBar1->setPosition(design::PozycjaWGranicach(*strona, t.TrackBar1->position(), w));
    }
    if (const auto przepisany = design::PrzepiszOdczyt(t.TrackBar1->position(), odczyt.OdlegloscKursora, w)) {
        t.E_odlgPokaz->setText(przepisany->Odleglosc);
        t.E_ZaglOsiPrzew->setText(przepisany->GlebokoscOsi);
    }
    if (wasCleared)
        PokazTraj();
}

// The distance shown under an end caption is the cursor's: it is kept, so
// that it outlives an emptied readout and places the cursor on the next
// picture.
void TrackBarReadout::keepShownDistance()
{
    const auto& t = forms_.trajektoria;
    const QString odleglosc = t.E_odlgPokaz->text();
    if (design::StronaZOpisu(t.L_OdlgOpis->text()) && !odleglosc.isEmpty())
        design_.odczyt.OdlegloscKursora = design::TekstNaLiczbe(odleglosc);
}

void TrackBarReadout::clear()
{
    auto& t = forms_.trajektoria;
    // The cursor keeps its distance through the blank layout.
    keepShownDistance();
    for (platform::Edit* field : {t.E_odlgPokaz, t.E_ZaglOsiPrzew, t.E_ZaglPrzeszkody})
        field->clear();
    auto& odczyt = design_.odczyt;
    odczyt.PrzeszkodaPodKursorem = -1;
    odczyt.PrzeszkodyNaPozycji.clear();
    odczyt.IndeksNaPozycji = -1;
}

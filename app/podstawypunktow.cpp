/*
 * Remembers, for rows of the Tab_S table, the cells as saved and the basis they came from: layer
 * heights, a divisor, the first soil number, several input texts and whether the watercourse field
 * is enabled. nieaktualne then lists rows whose cells are unchanged but whose basis now differs.
 */
#include "app/podstawypunktow.h"

#include "app/forms.h"
#include "design/design.h"

PodstawyPunktow::PodstawyPunktow(const Forms& forms, const design::Design& design)
    : forms_(forms), design_(design)
{
}

void PodstawyPunktow::zapisz(int wiersz)
{
    // Saving a row again replaces its earlier record.
    zapisy_[wiersz] = Zapis{komorki(wiersz), biezaca()};
}

QList<int> PodstawyPunktow::nieaktualne() const
{
    QList<int> punkty;
    const Podstawa teraz = biezaca();
    const int wiersze = forms_.szczelin.Tab_S->rowCount();
    for (const auto& [wiersz, zapis] : zapisy_)
        if (wiersz < wiersze && zapis.komorki == komorki(wiersz) && !(zapis.podstawa == teraz))
            punkty.append(wiersz);
    return punkty;
}

PodstawyPunktow::Podstawa PodstawyPunktow::biezaca() const
{
    const auto& s = forms_.szczelin;
    const auto& w = design_.pluczka;
    Podstawa p;
    p.H1 = w.H1;
    p.H21 = w.H21;
    p.H22 = w.H22;
    p.H23 = w.H23;
    p.DzielnikRpMax = w.DzielnikRpMax;
    p.GruntW1Nr = w.GruntW1Nr;
    p.pola = {forms_.daneWyj.LE_SredOtworuWiert->text(),
              s.LE_CiezObj_W1->text(),
              s.LE_KatTarcia_W1->text(),
              s.LE_Kohezja_W1->text(),
              s.LE_ModulE_W1->text(),
              s.LE_Poisson_W1->text()};
    // An upper layer's unit weight counts only while the layer has a height.
    const std::pair<double, const platform::LabeledEdit*> wyzsze[] = {
        {w.H21, s.LE_CiezObj_W2}, {w.H22, s.LE_CiezObj_W3}, {w.H23, s.LE_CiezObj_W4}};
    for (const auto& [wysokosc, pole] : wyzsze)
        p.pola << (wysokosc > 0 ? pole->text() : QString());
    p.ciek = s.LE_HCieku->isEnabled();
    return p;
}

QStringList PodstawyPunktow::komorki(int wiersz) const
{
    QStringList wynik;
    // Only columns 1 to 13 are compared; column 0 is ignored.
    for (int kolumna = 1; kolumna < 14; ++kolumna)
        wynik << forms_.szczelin.Tab_S->cell(kolumna, wiersz);
    return wynik;
}

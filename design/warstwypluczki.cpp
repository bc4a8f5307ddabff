#include "design/warstwypluczki.h"

#include "platform/numbers.h"

#include <array>

namespace design {

namespace {

constexpr std::array<double WarstwyPluczki::*, LiczbaWarstwPluczki> kWysokosci{
    &WarstwyPluczki::H1, &WarstwyPluczki::H21, &WarstwyPluczki::H22, &WarstwyPluczki::H23};

// Why an upper layer is refused while a layer below it has no height; by
// layer 2.1, 2.2, 2.3.
const std::array<QString, LiczbaWarstwPluczki - 1> kOdmowyWyzszych{
    QStringLiteral("Wysokość warstwy 1 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1."),
    QStringLiteral("Wysokość warstwy 1 i 2 musi być większa od 0! "
                   "Najpierw wprowadź wysokość warstwy 1 i 2."),
    QStringLiteral("Wysokość warstw 1, 2 i 3 musi być większa od 0! "
                   "Najpierw wprowadź wysokość warstwy 1, 2 i 3."),
};

// Sands and gravels let the plastic zone reach further towards the surface
// than the clays and the user's own soil.
constexpr int OstatniGruntNiespoisty = 8;
constexpr double DzielnikNiespoisty = 1.5;
constexpr double DzielnikSpoisty = 2.0;

} // namespace

double WysokoscWarstwy(const WarstwyPluczki& warstwy, int warstwa)
{
    return warstwy.*kWysokosci.at(warstwa);
}

WynikWarstwyPluczki WprowadzWarstwe(const DaneWarstwyPluczki& d)
{
    WynikWarstwyPluczki w{d.Warstwy, {}};
    double WarstwyPluczki::*wysokosc = kWysokosci.at(d.Warstwa);

    if (d.Warstwa == Warstwa1) {
        if (const auto odmowa = OdmowaWarstwy1(d.h, d.Do)) {
            w.Odmowa = *odmowa;
            return w;
        }
        w.Warstwy.H1 = d.h;
        w.Warstwy.DzielnikRpMax = d.Grunt > OstatniGruntNiespoisty ? DzielnikSpoisty : DzielnikNiespoisty;
        w.Warstwy.GruntW1Nr = d.Grunt + 1;
        return w;
    }

    w.Warstwy.PoprzedniaWys = d.Warstwy.*wysokosc;
    for (int nizsza = 0; nizsza < d.Warstwa; ++nizsza) {
        if (d.Warstwy.*kWysokosci[nizsza] == 0) {
            w.Odmowa = kOdmowyWyzszych[d.Warstwa - 1];
            return w;
        }
    }
    // A height below zero describes no layer; taken, it would only make
    // every later pressure calculation fail without saying why.
    if (d.h < 0) {
        w.Odmowa = OdmowaUjemnejWysokosci;
        return w;
    }
    w.Warstwy.*wysokosc = d.h;
    return w;
}

std::optional<QString> OdmowaWarstwy1(double H1, double Do)
{
    const double promien = Do * 0.5;
    if (H1 > promien)
        return std::nullopt;
    return QStringLiteral("Wysokość warstwy musi być większa od promienia otworu wiertniczego (%1 m)")
        .arg(platform::formatNumber(promien, QStringLiteral("0.00")));
}

} // namespace design

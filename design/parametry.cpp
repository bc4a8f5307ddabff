/*
 * Maps combo-box item indexes to the coefficient texts and SDR values of the parameters tab; an
 * index out of range gives nothing. It also works out the hydrokinetic friction force inside
 * WZakresieObliczen, together with the calculation's name and a hint.
 */
#include "design/parametry.h"

#include "design/calculationerror.h"
#include "platform/errors.h"

#include <array>

namespace design {

namespace {

template <std::size_t N> std::optional<QString> Pozycja(const std::array<const char*, N>& teksty, int indeks)
{
    // Negative indexes are refused as well as those past the end.
    if (indeks < 0 || indeks >= static_cast<int>(N))
        return std::nullopt;
    return QString::fromLatin1(teksty[static_cast<std::size_t>(indeks)]);
}

} // namespace

std::optional<QString> WspolczynnikTemperatury(int indeks)
{
    static constexpr std::array<const char*, 6> teksty{"1,00", "0,93", "0,87", "0,80", "0,74", "0,62"};
    return Pozycja(teksty, indeks);
}

std::optional<QString> WspolczynnikCzasu(int indeks)
{
    static constexpr std::array<const char*, 3> teksty{"1,00", "0,95", "0,91"};
    return Pozycja(teksty, indeks);
}

std::optional<double> SDRKlasy(int indeks)
{
    static constexpr std::array<double, 9> sdr{7.4, 9, 11, 13.6, 17, 17.6, 21, 26, 33};
    if (indeks < 0 || indeks >= static_cast<int>(sdr.size()))
        return std::nullopt;
    return sdr[static_cast<std::size_t>(indeks)];
}

double SDRKlasy(int indeks, double poprzednieSDR)
{
    // Index 3 gives 13.6; index 9, past the table, keeps the previous SDR.
    return SDRKlasy(indeks).value_or(poprzednieSDR);
}

double SilaTarciaCH(const DaneTarciaCH& d)
{
    // The force is (Do² − Dz²) × p × 3.14 / 8: Do 0.5, Dz 0.3 and p 100 give 0.16 × 100 × 0.3925 =
    // 6.28 kN.
    return WZakresieObliczen(
        NazwaSilyTarciaCH,
        QStringLiteral("Sprawdź średnicę otworu wiertniczego i ciśnienie hydrokinetyczne."), [&] {
            // 3.14 rather than pi, and an eighth of it, as the published method has it.
            return platform::checkedFinite((d.Do * d.Do - d.Dz * d.Dz) * (d.CisnHydroKinet * 3.14 * 0.125));
        });
}

} // namespace design

/*
 * Keeps the obstacle list. DodajPrzeszkode appends up to NajwiecejPrzeszkod entries,
 * UsunPrzeszkody flags those under the cursor, and NastepnaPrzeszkoda steps through obstacles
 * sharing one distance and flags the shown one. WczytajPrzeszkody loads a list and sets
 * LicznikPrzeszkod to 0 when it holds only a default entry.
 */
#include "design/przeszkody.h"

#include "platform/numbers.h"

#include <algorithm>

namespace design {

double GlebokoscPokazywana(double glebokosc, double odlegloscOdniesienia, const Trajektoria& t)
{
    // Up to the middle of DC, counted from F, the depth stands as stored; beyond that it shifts by
    // HC − HD, so HC 5, HD 3 and a stored 2 give 4.
    if (odlegloscOdniesienia <= t.L4 + t.L5 + t.L3 / 2)
        return glebokosc;
    return t.HC - t.HD + glebokosc;
}

std::optional<int> DodajPrzeszkode(Przeszkody& przeszkody, double glebokosc, double odleglosc)
{
    auto& lista = przeszkody.lista;
    // The first obstacle entered replaces the zero element.
    const bool zastepujeZerowy = przeszkody.LicznikPrzeszkod == 0 && lista.size() <= 1;
    if (!zastepujeZerowy && lista.size() >= static_cast<std::size_t>(NajwiecejPrzeszkod))
        return std::nullopt;
    const Przeszkoda nowa{glebokosc, odleglosc, 0, 0};
    if (zastepujeZerowy)
        lista.assign(1, nowa);
    else
        lista.push_back(nowa);
    przeszkody.LicznikPrzeszkod = static_cast<int>(lista.size());
    // The counter equals the list size, so this is the new obstacle's index.
    return przeszkody.LicznikPrzeszkod - 1;
}

std::vector<int> UsunPrzeszkody(std::vector<Przeszkoda>& lista, int P, const UkladWspolrzednych& w)
{
    std::vector<int> usuniete;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (w.PodKursorem(w.KolumnaPrzeszkody(lista[i][Odleglosc]), P)) {
            // Obstacles are flagged rather than erased, so the indices of the others do not shift.
            lista[i][Usunieta] = 1;
            usuniete.push_back(static_cast<int>(i));
        }
    }
    return usuniete;
}

std::optional<QString> NastepnaPrzeszkoda(Przeszkody& przeszkody, Odczyt& odczyt, const Trajektoria& t)
{
    auto& lista = przeszkody.lista;
    const auto& naPozycji = odczyt.PrzeszkodyNaPozycji;
    const int liczba = static_cast<int>(naPozycji.size());
    const auto wLiscie = [&lista](int i) { return i >= 0 && i < static_cast<int>(lista.size()); };
    // Stepping needs at least two obstacles and every index inside the list.
    if (liczba < 2 || odczyt.IndeksNaPozycji < 0 || odczyt.IndeksNaPozycji >= liczba ||
        !wLiscie(odczyt.PrzeszkodaPodKursorem) || !std::all_of(naPozycji.begin(), naPozycji.end(), wLiscie))
        return std::nullopt;

    for (const int i : naPozycji)
        lista[i][Pokazana] = 0;
    // The direction flips at each end: with three entries starting at 2, the index goes 1, 0, 1,
    // 2, 1 and so on.
    if (odczyt.IndeksNaPozycji == liczba - 1)
        przeszkody.KierunekPrzegladu = 1;
    if (odczyt.IndeksNaPozycji == 0)
        przeszkody.KierunekPrzegladu = 0;
    if (odczyt.IndeksNaPozycji - 1 >= 0 && przeszkody.KierunekPrzegladu == 1)
        --odczyt.IndeksNaPozycji;
    else
        ++odczyt.IndeksNaPozycji;

    const int j = naPozycji[odczyt.IndeksNaPozycji];
    const double odniesienie = lista[odczyt.PrzeszkodaPodKursorem][Odleglosc];
    lista[j][Pokazana] = 1;
    return platform::formatNumber(GlebokoscPokazywana(lista[j][Glebokosc], odniesienie, t),
                                  QStringLiteral("0.0"));
}

void WczytajPrzeszkody(Przeszkody& przeszkody, std::vector<Przeszkoda> lista)
{
    const bool tylkoZerowy = lista.size() == 1 && lista.front() == Przeszkoda{};
    przeszkody.LicznikPrzeszkod = tylkoZerowy ? 0 : static_cast<int>(lista.size());
    przeszkody.lista = std::move(lista);
}

} // namespace design

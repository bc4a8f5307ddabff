#include "design/wyboczenieeksploatacyjne.h"

#include "design/calculationerror.h"
#include "design/soiltable.h"
#include "design/tekstnaliczbe.h"
#include "platform/errors.h"

#include <QStringList>

#include <cmath>

namespace design {

namespace {

using platform::checkedFinite;

// Water weighs 9.80665 kN/m3 in the water load; degrees become radians by
// 0.01745329 and the arching exponential has the base 2.718282, as the
// published method rounds them.
constexpr double CiezarWody = 9.80665;
constexpr double StopienWRadianach = 0.01745329;
constexpr double PodstawaWykladnicza = 2.718282;

// The soil row of a layer's combo; a layer of thickness 0 carries nothing and
// so needs none, any other layer must have its soil chosen.
const ParametryGruntu* GruntWarstwy(int warstwa, int indeks, double grubosc)
{
    if (indeks >= 0 && indeks < LiczbaGruntow)
        return &TabelaGruntow()[static_cast<std::size_t>(indeks)];
    if (warstwa > 0 && grubosc == 0)
        return nullptr;
    static const char* const nazwy[LiczbaWarstwGruntu] = {"1", "2.1", "2.2", "2.3"};
    throw CalculationError(QStringLiteral("Nie wybrano rodzaju gruntu warstwy %1. Wybierz go z listy "
                                          "„Rodzaj gruntu” tej warstwy.")
                               .arg(QString::fromLatin1(nazwy[warstwa])));
}

// Arching reduces the soil load of a pipe deep enough (five diameters of
// cover) when the user asks for it; a friction angle of 0 (rock) leaves no
// soil load at all.
double WspolczynnikKoncentracji(double fi, double H, double Do, double D, int redukcja)
{
    if (Do == 0)
        throw CalculationError(
            QStringLiteral("Średnica otworu wiertniczego wynosi zero, więc współczynnika redukcji "
                           "obciążenia gruntem nie da się obliczyć. Wprowadź średnicę otworu na zakładce "
                           "„Parametry wyjściowe”."));
    const double t = std::tan((45 - fi * 0.5) * StopienWRadianach);
    const double K = t * t;
    const double x = checkedFinite(2 * K * H * std::tan(fi * StopienWRadianach * 0.5) / (Do / 1000));
    if (x == 0)
        return 0;
    if (redukcja == 0 || H < 5 * D)
        return 1;
    return checkedFinite((1 - std::pow(PodstawaWykladnicza, -x)) / x);
}

} // namespace

std::optional<double> ObcPojazdow(int indeks, double H)
{
    const auto p = [H](int n) { return std::pow(H, n); };
    switch (indeks) {
    case 0:
        return 0.0;
    case 1:
        if (H > 4)
            return 0.0;
        if (H < 0)
            throw CalculationError(
                QStringLiteral("Oś rury leży płycej niż połowa jej średnicy pod powierzchnią terenu "
                               "(przykrycie ujemne), więc obciążenia od samochodów nie da się obliczyć. "
                               "Zwiększ zagłębienie rury Hr."));
        return checkedFinite(1024.50674230557 + 2288.2856611904 * H - 748.674233790233 * p(2) +
                             212.449130791778 * p(3) - 34.0534741842757 * p(4) + 2.26298801547932 * p(5) -
                             2695.59838308278 * std::sqrt(H));
    case 2:
        if (H > 8)
            return 0.0;
        return checkedFinite(-0.001 * p(5) + 0.0197 * p(4) - 0.1309 * p(3) + 0.3343 * p(2) - 1.2321 * H +
                             11.346);
    case 3:
        if (H > 8)
            return 0.0;
        return checkedFinite(0.0256 * p(5) - 0.618 * p(4) + 5.4458 * p(3) - 19.875 * p(2) + 13.567 * H +
                             80.403);
    default:
        return std::nullopt;
    }
}

std::optional<double> SztywnoscKlasy(int indeks)
{
    // 1000 / (12 (SDR - 1)^3) to four decimals; SDR 33 as its single-precision value.
    static constexpr std::array<double, 9> sztywnosc{
        0.3179, 0.1628, 0.0833, 0.0417, 0.0203, 0.0182, 0.0104, 0.0053, static_cast<double>(0.0025f)};
    if (indeks < 0 || indeks >= static_cast<int>(sztywnosc.size()))
        return std::nullopt;
    return sztywnosc[static_cast<std::size_t>(indeks)];
}

// The calculation itself; the public function runs it within the range of numbers.
static WynikWyboczeniaEksploatacyjnego ObliczWybEksplBezposrednio(const DaneWyboczeniaEksploatacyjnego& d)
{
    WynikWyboczeniaEksploatacyjnego w;
    w.ObcPodcisn = checkedFinite(ObcPodcisnienia(d.Podcisnienie));

    const ParametryGruntu& grunt1 = *GruntWarstwy(0, d.Grunty[0], d.Hg1);
    w.KatTarciaW1 = grunt1.KatTarcia;
    const bool skala = w.KatTarciaW1 == 0;

    // Water above the pipe axis only: a deeper table is cut to the axis.
    w.Hw = d.Hw > d.Hr ? d.Hr : d.Hw;
    if (d.Hz) {
        w.Hz = skala ? 0 : *d.Hz;
        w.ObcWoda = checkedFinite((d.Hr - w.Hw + *w.Hz) * CiezarWody);
    } else {
        w.ObcWoda = checkedFinite((d.Hr - w.Hw) * CiezarWody);
    }

    w.Hprzykr = ZaokraglonePrzezTekst(d.Hr - d.D * 0.5);
    w.ObcPojazdy = ObcPojazdow(d.Pojazdy, w.Hprzykr).value_or(d.ObcPojazdy);
    if (skala)
        w.ObcPojazdy = 0;

    DaneObciazeniaGruntu nadklad;
    nadklad.Grubosci = {d.Hg1, d.Hg21, d.Hg22, d.Hg23};
    for (int i = 0; i < LiczbaWarstwGruntu; ++i) {
        const ParametryGruntu* grunt = GruntWarstwy(i, d.Grunty[i], nadklad.Grubosci[i]);
        nadklad.Ciezary[i] = grunt ? grunt->CiezarObj : 0;
    }
    // The soil counts wet from the table down to the crown at most.
    if (w.Hw > w.Hprzykr)
        w.Hw = w.Hprzykr;
    nadklad.Hw = w.Hw;
    w.Nadklad = ObliczObcGrunt(nadklad);

    w.WspKoncentr = WspolczynnikKoncentracji(w.KatTarciaW1, w.Hprzykr, d.Do, d.D, d.Redukcja);
    w.ObcGrunt = checkedFinite(w.Nadklad.ObcGrunt * w.WspKoncentr);

    w.SumaObc[Dlugoterminowy] = checkedFinite(w.ObcWoda + w.ObcGrunt);
    w.SumaObc[KrotkoterminowyGraw] = checkedFinite(w.ObcWoda + w.ObcGrunt + w.ObcPojazdy);
    w.SumaObc[KrotkoterminowyCisn] = checkedFinite(w.ObcPodcisn + w.ObcGrunt + w.ObcWoda + w.ObcPojazdy);

    w.SztywnoscKrotko = SztywnoscKlasy(d.IndeksKlasy).value_or(d.SztywnoscKrotko);
    w.SztywnoscDlugo = 0.25 * w.SztywnoscKrotko;
    if (w.SztywnoscKrotko == 0)
        throw CalculationError(QStringLiteral("Nie wybrano klasy rury (SDR), więc jej sztywności obwodowej "
                                              "nie da się ustalić. Wybierz klasę rury na zakładce "
                                              "„Parametry wyjściowe”."));
    for (double suma : w.SumaObc) {
        if (suma == 0)
            throw CalculationError(
                QStringLiteral("Suma obciążeń rury wynosi zero, więc współczynnika bezpieczeństwa nie da "
                               "się obliczyć. Sprawdź zagłębienie wody gruntowej Hw i rodzaj gruntu "
                               "warstwy 1."));
    }

    for (int c = 0; c < 3; ++c) {
        const double S = c == Dlugoterminowy ? w.SztywnoscDlugo : w.SztywnoscKrotko;
        w.UgiecieEkspl[c] = checkedFinite(w.SumaObc[c] * 1.25 / (S * 1000));
        w.WspUgieciaEkspl[c] = 1 - w.UgiecieEkspl[c] / 100 * 3;
        w.CisnWyboczEkspl[c] = checkedFinite(S * 24 * w.WspUgieciaEkspl[c] * 1000);
        w.WspBezpEkspl[c] = checkedFinite(w.CisnWyboczEkspl[c] / w.SumaObc[c]);
    }
    return w;
}

WerdyktEksploatacji OcenWspBezpEkspl(double wspBezp, double minWspBezp)
{
    const double a = ZaokraglonePrzezTekst(wspBezp);
    const double b = ZaokraglonePrzezTekst(minWspBezp);
    if (a < b)
        return WerdyktEksploatacji::Mniejszy;
    if (a == b)
        return WerdyktEksploatacji::Rowny;
    return WerdyktEksploatacji::Wiekszy;
}

QString KomunikatWerdyktu(WerdyktEksploatacji werdykt)
{
    switch (werdykt) {
    case WerdyktEksploatacji::Mniejszy:
        return QStringLiteral("Błąd! Współczynnik bezpieczeństwa mniejszy od minimalnego.");
    case WerdyktEksploatacji::Rowny:
        return QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa równy minimalnemu.");
    case WerdyktEksploatacji::Wiekszy:
        break;
    }
    return QStringLiteral("Prawidłowo! Współczynnik bezpieczeństwa większy od minimalnego.");
}

WynikWyboczeniaEksploatacyjnego ObliczWybEkspl(const DaneWyboczeniaEksploatacyjnego& d)
{
    // Only what the chosen terrain and pipe kind let the user set is named:
    // the water over a watercourse and the vacuum of a pressure pipe.
    QStringList wejscia{QStringLiteral("zagłębienie rury"), QStringLiteral("grubości warstw"),
                        QStringLiteral("poziom wody gruntowej")};
    if (d.Hz)
        wejscia << QStringLiteral("wysokość wody w cieku");
    if (d.Podcisnienie != 0)
        wejscia << QStringLiteral("podciśnienie");
    const QString ostatnie = wejscia.takeLast();
    return WZakresieObliczen(
        NazwaWyboczeniaEksploatacyjnego,
        QStringLiteral("Sprawdź %1 i %2.").arg(wejscia.join(QStringLiteral(", ")), ostatnie),
        [&] { return ObliczWybEksplBezposrednio(d); });
}

} // namespace design

#include "design/obciazeniegruntu.h"

#include "design/calculationerror.h"
#include "platform/errors.h"

namespace design {

namespace {

// The submerged unit weight is the unit weight less this buoyancy term; it is
// not the 9.80665 kN/m3 of the water load.
constexpr double Wypor = 8.33565;

// How many layers, from layer 1 up, carry the overburden; 0 when the
// thicknesses fit no stack. Later rules take precedence over earlier ones.
int WarstwyWUzyciu(const WartosciWarstw& t)
{
    int n = 0;
    if (t[1] == 0)
        n = 1;
    if (t[1] > 0 && t[2] == 0)
        n = 2;
    if (t[2] > 0 && t[3] == 0)
        n = 3;
    if (t[3] > 0)
        n = 4;
    return n;
}

} // namespace

WynikObciazeniaGruntu ObliczObcGrunt(const DaneObciazeniaGruntu& d)
{
    WynikObciazeniaGruntu w;
    for (int i = 0; i < LiczbaWarstwGruntu; ++i) {
        w.CiezarW[i] = d.Ciezary[i];
        w.CiezarPodW[i] = d.Ciezary[i] - Wypor;
    }
    w.LiczbaWarstw = WarstwyWUzyciu(d.Grubosci);
    if (w.LiczbaWarstw == 0)
        throw CalculationError(
            QStringLiteral("Warstwa 2 gruntu ma ujemną grubość: przykrycie nad rurą jest cieńsze niż "
                           "najmniejsza grubość warstwy 1, więc obciążenia gruntem nie da się obliczyć. "
                           "Zwiększ zagłębienie rury Hr albo zmniejsz średnicę otworu wiertniczego."));

    // From the surface down: the layers above the table are dry, the one
    // holding it is split, the ones below are submerged. Each boundary depth
    // is formed once, so a table on a boundary belongs to the upper layer.
    // Layer 1 takes every table deeper than the layers above it.
    bool podZwierciadlem = d.Hw <= 0;
    double strop = 0;
    for (int i = w.LiczbaWarstw - 1; i >= 0; --i) {
        const double t = d.Grubosci[i];
        const double spag = strop + t;
        if (podZwierciadlem) {
            w.ObcGruntPod[i] = w.CiezarPodW[i] * t;
        } else if (d.Hw <= spag || i == 0) {
            w.ObcGruntSucha[i] = w.CiezarW[i] * (d.Hw - strop);
            w.ObcGruntPod[i] = w.CiezarPodW[i] * (spag - d.Hw);
            podZwierciadlem = true;
        } else {
            w.ObcGruntSucha[i] = w.CiezarW[i] * t;
        }
        strop = spag;
    }

    for (int i = 0; i < w.LiczbaWarstw; ++i)
        w.ObcGrunt += w.ObcGruntSucha[i] + w.ObcGruntPod[i];
    w.ObcGrunt = platform::checkedFinite(w.ObcGrunt);
    return w;
}

} // namespace design

/*
 * Produces the report's named variables from the window and the computed design. A static table
 * pairs each short name with a rule. Given the form and the design, a rule returns a control's
 * text, a formatted design number, a TAK/NIE verdict or a fixed text. ZmienneRaport runs every
 * rule of the table in order and then appends the operational verdicts that the pipe kind selects.
 * OpublikujZmienne writes the category first and then each quoted text into the report's
 * variables. Each rule runs once per call, so the values show the form and the design as they
 * stood at that moment.
 */
#include "report/zmienneraport.h"

#include "design/design.h"
#include "design/tekstnaliczbe.h"
#include "platform/numbers.h"
#include "platform/report/report.h"
#include "report/formvalues.h"

#include <array>
#include <functional>

namespace report {

namespace {

using platform::formatNumber;
using D = design::Design;

// Printed in place of a value whose switch control is disabled.
const QString kNieDotyczy = QStringLiteral("nie dotyczy");
// The fixed zeros carry a comma in every locale, as the forms' own texts do.
const QString kZero = QStringLiteral("0,00");
// Pattern for formatNumber. Unlike kZero, the decimal separator here comes from the locale.
const QString kDwaMiejsca = QStringLiteral("0.00");
// Only this exact control text is replaced by the longer description. Any other vehicle text is
// printed as it stands.
const QString kSamochody = QStringLiteral("samochody");
const QString kSamochodyOpis = QStringLiteral("samochody (nacisk 13 ton na koło i 26 ton na oś pojazdu)");

// Holds references only, so it must not outlive the form or the design. ZmienneRaport builds it
// and uses it within the same call.
struct Zrodlo {
    const FormValues& form;
    const D& d;

    // Any index other than 0 counts as a pressure pipe, and so gives short-term case 2.
    bool rurociagGrawitacyjny() const { return form.itemIndex("CB_RodzajRuroc") == 0; }
    // The short-term case of the chosen pipe kind: 1 gravity pipe, 2 pressure pipe.
    int przypadekKrotko() const { return rurociagGrawitacyjny() ? 1 : 2; }
};

using Regula = std::function<QString(const Zrodlo&)>;
using Wartosc = double (*)(const D&);
using Wyniki = std::array<double, 3> design::Eksploatacja::*;

// The name carries no angle brackets. The templates write it as a placeholder, for example
// "<msi>".
struct Definicja {
    const char* nazwa;
    Regula regula;
};

// The captured pointer is one of the table's string literals, so it stays valid as long as the
// static table does.
Regula tekst(const char* control)
{
    return [control](const Zrodlo& z) { return z.form.text(control); };
}

// The control's text while the switch control is enabled, else the fixed text.
Regula tekstGdyWlaczony(const char* control, const char* przelacznik, const QString& inaczej)
{
    // The enabled state comes from przelacznik, not from the control whose text is printed. For
    // example, "grp" prints Edit_GrubPlaszcza only while CombBox_RodzajPlaszcza is enabled.
    return [=](const Zrodlo& z) { return z.form.enabled(przelacznik) ? z.form.text(control) : inaczej; };
}

// The default is two decimals. Stiffness values ("SNk", "SNd") pass "0.0" instead.
Regula liczba(Wartosc wartosc, const char* wzorzec = "0.00")
{
    return [=](const Zrodlo& z) { return formatNumber(wartosc(z.d), QString::fromLatin1(wzorzec)); };
}

// The value is always formatted with two decimals. While the switch is disabled, inaczej is
// returned instead.
Regula liczbaGdyWlaczona(Wartosc wartosc, const char* przelacznik, const QString& inaczej)
{
    return [=](const Zrodlo& z) {
        return z.form.enabled(przelacznik) ? formatNumber(wartosc(z.d), kDwaMiejsca) : inaczej;
    };
}

// The captured copy is returned unchanged every time the rule runs.
Regula stala(const QString& text)
{
    return [text](const Zrodlo&) { return text; };
}

// A value as displayed: formatted with two decimals and read back.
double zaokraglone(double x)
{
    // Comparing the round-tripped values makes the verdict agree with the numbers the report
    // prints. For example, if both sides display as 2,00, the verdict is TAK even when the raw
    // first value is slightly smaller.
    return design::TekstNaLiczbe(formatNumber(x, kDwaMiejsca));
}

QString werdykt(double a, double b)
{
    // The first argument is the one that must reach the second. For "msiw1", TAK means the allowed
    // force DopSilaInst is at least SilaInst. For "wikkw", TAK means the safety factor is at least
    // its minimum.
    return zaokraglone(a) >= zaokraglone(b) ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

Regula werdyktInstalacji(Wartosc a, Wartosc b)
{
    return [=](const Zrodlo& z) { return werdykt(a(z.d), b(z.d)); };
}

// wyniki points to a three-element array in design.eksploatacja. Index 0 is read as the long-term
// value, 1 as the gravity short-term value and 2 as the pressure short-term value, chosen through
// przypadekKrotko.
Regula krotkoterminowo(Wyniki wyniki)
{
    return [=](const Zrodlo& z) {
        return formatNumber((z.d.eksploatacja.*wyniki)[z.przypadekKrotko()], kDwaMiejsca);
    };
}

Regula dlugoterminowo(Wyniki wyniki)
{
    // Index 0 of the same arrays is always the long-term entry, whatever the pipe kind.
    return [=](const Zrodlo& z) { return formatNumber((z.d.eksploatacja.*wyniki)[0], kDwaMiejsca); };
}

Regula werdyktEksploatacji(int przypadek)
{
    // The one minimum MinWspBezpEkspl is compared against the factor of the given case.
    return [=](const Zrodlo& z) {
        return werdykt(z.d.eksploatacja.WspBezpEkspl[przypadek], z.d.eksploatacja.MinWspBezpEkspl);
    };
}

// The static pressure of the ballast liquid at the depth of the path.
QString cisnienieBalastu(const Zrodlo& z)
{
    // A disabled ballast combo gives the fixed "0,00" without reading the design.
    if (!z.form.enabled("CombBoxCieczBalast"))
        return kZero;
    const double hmax = z.d.trajektoria.Hmax;
    // For index 0, Hmax is multiplied by the fixed factor 9.80665. For any other index, it is
    // multiplied by the design's CiezarPluczki.
    const double cisnienie =
        z.form.itemIndex("CombBoxCieczBalast") == 0 ? hmax * 9.80665 : hmax * z.d.instalacja.CiezarPluczki;
    return formatNumber(cisnienie, kDwaMiejsca);
}

QString rodzajPojazdow(const Zrodlo& z)
{
    const QString pojazdy = z.form.text("CB_Pojazdy");
    return pojazdy == kSamochody ? kSamochodyOpis : pojazdy;
}

const std::vector<Definicja>& definicje()
{
    using E = design::Eksploatacja;
    // Built on the first call and reused afterwards. The order of the entries is the order in
    // which the variables are added. Some names share one rule's result: msiw1/msiw2 and
    // wikkw/wikkk give the same verdict, and the long-term rows cgrtd, wrogd and slupwd read the
    // same controls as their short-term counterparts.
    static const std::vector<Definicja> table = {
        {"peco", tekst("CB_Rodzaj")},
        {"typ", tekst("CombBox_Typ")},
        {"kl", tekst("CombBox_Klasa")},
        {"D", tekst("CombBox_Srednica")},
        {"rop", tekstGdyWlaczony("CombBox_RodzajPlaszcza", "CombBox_RodzajPlaszcza", kNieDotyczy)},
        {"grp", tekstGdyWlaczony("Edit_GrubPlaszcza", "CombBox_RodzajPlaszcza", kNieDotyczy)},
        {"wrpe", tekst("Edit_WytrzNaRozc")},
        {"gpe", tekst("LE_GestoscPE100")},
        {"wbrr", tekst("Edit_WspBezpRozc")},
        {"crr", tekst("CombBox_CzasRozc")},
        {"wcz", tekst("Edit_WspolCzasu")},
        {"trur", tekst("CombBox_TempRury")},
        {"wtmp", tekst("Edit_WspolTemp")},
        {"alfa", tekst("LE_Traj_alfa")},
        {"beta", tekst("LE_Traj_beta")},
        {"L", tekst("LE_Traj_L")},
        {"L1", tekst("LE_DodatkowaDlug")},
        {"Hwe", tekst("LE_Traj_Hwe")},
        {"Hwy", tekst("LE_Traj_Hwy")},
        {"sow", tekst("LE_SredOtworuWiert")},
        {"wtt", tekst("LE_WspTarciaTerenu")},
        {"wto", tekst("LE_WspTarcia")},
        {"pgwe", tekst("LE_Traj_Rwe")},
        {"pgwy", tekst("LE_Traj_Rwy")},
        {"mnz", liczba([](const D& d) { return d.instalacja.NaprGiecia * 1000; })},
        {"dsi", tekst("LE_DopSilaCiagn")},
        {"L2", tekst("LE_Traj_L2")},
        {"L3", tekst("LE_Traj_L3")},
        {"L4", tekst("LE_Traj_L4")},
        {"pL1", tekst("LE_prostyL1")},
        {"pL5", tekst("LE_prostyL5")},
        {"siA", liczba([](const D& d) { return d.instalacja.TA; })},
        {"siB", liczba([](const D& d) { return d.instalacja.TB; })},
        {"siC", liczba([](const D& d) { return d.instalacja.TC; })},
        {"siD", liczba([](const D& d) { return d.instalacja.TD; })},
        {"stch", tekst("TarcieodCH")},
        {"msi", tekst("LE_SilaCiagn")},
        {"msiw1", werdyktInstalacji([](const D& d) { return d.instalacja.DopSilaInst; },
                                    [](const D& d) { return d.instalacja.SilaInst; })},
        {"msiw2", werdyktInstalacji([](const D& d) { return d.instalacja.DopSilaInst; },
                                    [](const D& d) { return d.instalacja.SilaInst; })},
        {"m12h", tekst("LE_ModulE12h")},
        {"gep", tekst("LE_Ciezar_ObjPluczki")},
        {"chk", tekst("LE_CisnHydroKinet")},
        {"hsp", liczba([](const D& d) { return d.trajektoria.Hmax; })},
        {"hsw", tekst("LE_WodaGruntInstalacja")},
        {"bal", tekst("CombBox_Balastowanie")},
        {"cbal", tekstGdyWlaczony("CombBoxCieczBalast", "CombBoxCieczBalast", kNieDotyczy)},
        {"csp", liczba([](const D& d) { return d.instalacja.CisnPluczki; })},
        {"csw", liczba([](const D& d) { return d.instalacja.CisnWody; })},
        {"cscb", cisnienieBalastu},
        {"mcr", tekst("LE_MaxCisnInstal")},
        {"ug", liczba([](const D& d) { return d.instalacja.UgiecieInst; })},
        {"wug", liczba([](const D& d) { return d.instalacja.WspUgieciaInst; })},
        {"wro", liczba([](const D& d) { return d.instalacja.WspRozciagania; })},
        {"cwyb", tekst("LE_KrytCisnWybInstal")},
        {"owb", tekst("LE_WspBezpInst")},
        {"wikkw", werdyktInstalacji([](const D& d) { return d.instalacja.WspBezpWybInst; },
                                    [](const D& d) { return d.instalacja.MinWspBezpWybInst; })},
        {"wikkk", werdyktInstalacji([](const D& d) { return d.instalacja.WspBezpWybInst; },
                                    [](const D& d) { return d.instalacja.MinWspBezpWybInst; })},
        {"SNk", liczba([](const D& d) { return d.eksploatacja.SztywnoscKrotko * 1000; }, "0.0")},
        {"SNd", liczba([](const D& d) { return d.eksploatacja.SztywnoscDlugo * 1000; }, "0.0")},
        {"Hr", liczba([](const D& d) { return d.przykrycie.Hr; })},
        {"Hw", liczba([](const D& d) { return d.przykrycie.Hw; })},
        {"Hz", liczbaGdyWlaczona([](const D& d) { return d.przykrycie.Hz; }, "LE_Hz", kNieDotyczy)},
        {"Hg1", liczba([](const D& d) { return d.przykrycie.Hg1; })},
        {"rg1", tekst("CB_RodzajGruntuW1")},
        {"Hg2.1", liczbaGdyWlaczona([](const D& d) { return d.przykrycie.Hg21; }, "LE_Hg2_1", kZero)},
        {"rg2.1", tekstGdyWlaczony("CB_RodzajGruntuW2_1", "LE_Hg2_1", kNieDotyczy)},
        {"Hg2.2", liczbaGdyWlaczona([](const D& d) { return d.przykrycie.Hg22; }, "LE_Hg2_2", kZero)},
        {"rg2.2", tekstGdyWlaczony("CB_RodzajGruntuW2_2", "LE_Hg2_2", kNieDotyczy)},
        {"Hg2.3", liczbaGdyWlaczona([](const D& d) { return d.przykrycie.Hg23; }, "LE_Hg2_3", kZero)},
        {"rg2.3", tekstGdyWlaczony("CB_RodzajGruntuW2_3", "LE_Hg2_3", kNieDotyczy)},
        {"rogr", tekst("CB_RedukObcGrunt")},
        {"ropj", rodzajPojazdow},
        {"rpru", tekst("CB_RodzajRuroc")},
        {"peksp", tekst("LE_Podcisn")},
        {"mwb", tekst("LE_MinWspBezpWybEkspl")},
        // The installation minimum has a variable of its own, so that the
        // installation-buckling section does not print the operational one.
        {"mwbi", tekst("LE_MinWspBWybInst")},
        {"cgrtk", tekst("LE_CiezarGruntu")},
        {"wrogk", tekst("LE_WspKoncentr")},
        {"slupwk", tekst("LE_ObcWodaGrunt")},
        // The short-term traffic load its sum holds, whatever the long-term
        // display of its field shows.
        {"obpojk", liczba([](const D& d) { return d.eksploatacja.ObcPojazdy; })},
        {"obpodk", tekst("LE_ObcPodcisn")},
        {"soobk", krotkoterminowo(&E::SumaObc)},
        {"ugrk", krotkoterminowo(&E::UgiecieEkspl)},
        {"wspuk", krotkoterminowo(&E::WspUgieciaEkspl)},
        {"cwybk", krotkoterminowo(&E::CisnWyboczEkspl)},
        {"wbkt", krotkoterminowo(&E::WspBezpEkspl)},
        {"cgrtd", tekst("LE_CiezarGruntu")},
        {"wrogd", tekst("LE_WspKoncentr")},
        {"slupwd", tekst("LE_ObcWodaGrunt")},
        {"obpojd", stala(kZero)},
        {"obpodd", stala(kZero)},
        {"soobd", dlugoterminowo(&E::SumaObc)},
        {"ugrd", dlugoterminowo(&E::UgiecieEkspl)},
        {"wspud", dlugoterminowo(&E::WspUgieciaEkspl)},
        {"cwybd", dlugoterminowo(&E::CisnWyboczEkspl)},
        {"wbdt", dlugoterminowo(&E::WspBezpEkspl)},
    };
    return table;
}

// The operational verdicts: the short-term pair for the pipe's own case, and
// for a gravity pipe the long-term pair too; no pipe kind chosen, none.
std::vector<Definicja> werdyktyEksploatacji(int rodzajRurociagu)
{
    // With no recognised pipe kind, no operational verdict variables are added at all.
    if (rodzajRurociagu != 0 && rodzajRurociagu != 1)
        return {};
    // Picks the same short-term case as przypadekKrotko: 1 for a gravity pipe, 2 for a pressure
    // pipe.
    const int krotko = rodzajRurociagu == 0 ? 1 : 2;
    std::vector<Definicja> werdykty = {{"wekkw", werdyktEksploatacji(krotko)},
                                       {"wekkk", werdyktEksploatacji(krotko)}};
    // Only a gravity pipe adds the long-term pair, which is checked at index 0.
    if (rodzajRurociagu == 0) {
        werdykty.push_back({"wekdw", werdyktEksploatacji(0)});
        werdykty.push_back({"wekdk", werdyktEksploatacji(0)});
    }
    return werdykty;
}

} // namespace

std::vector<ZmiennaRaportu> ZmienneRaport(const FormValues& form, const design::Design& design)
{
    const Zrodlo zrodlo{form, design};
    std::vector<ZmiennaRaportu> zmienne;
    // Captures zmienne and zrodlo by reference and evaluates each rule once, as it is added.
    auto dodaj = [&](const std::vector<Definicja>& definicje) {
        for (const Definicja& definicja : definicje)
            zmienne.push_back({QString::fromUtf8(definicja.nazwa), definicja.regula(zrodlo)});
    };
    dodaj(definicje());
    // The verdicts come after the 95 table variables. A gravity pipe gives 99 in total, a pressure
    // pipe 97.
    dodaj(werdyktyEksploatacji(form.itemIndex("CB_RodzajRuroc")));
    return zmienne;
}

void OpublikujZmienne(platform::report::Report& report, const std::vector<ZmiennaRaportu>& zmienne)
{
    // Each set writes through this reference into the report's own variables.
    platform::report::Variables& variables = report.variables();
    // The category goes in first, with an empty value, ahead of every variable.
    variables.set(KategoriaZmiennych, QString());
    for (const ZmiennaRaportu& zmienna : zmienne)
        variables.set(zmienna.nazwa, platform::report::quoted(zmienna.tekst));
}

} // namespace report

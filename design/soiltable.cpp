/*
 * A single table of 21 soils, each in one state, holds every name and parameter row. The parameter
 * table and all the name and item lists are built from it in the same order, so index i means the
 * same soil everywhere. Only the last entry, 21, differs between lists: it is "inne", an empty
 * short name or "skały osadowe". Grunty and TabelaGruntow build their data on the first call and
 * return the same object afterwards. The name and item functions return fresh copies on each call.
 */
#include "design/soiltable.h"

namespace design {

namespace {

// One kind of soil in one state: the texts that name it everywhere and its
// row of parameters.
struct Grunt {
    const char* rodzaj;      // kind, as the full names and the items spell it
    const char* rodzajSkrot; // kind, as the grid's short names spell it
    const char* stan;        // state, spelt out in the combo boxes
    const char* kod;         // state code
    ParametryGruntu parametry;
};

// The kinds of soil, each in its states, in the order of the combo boxes.
const std::array<Grunt, LiczbaGruntow - 1>& Grunty()
{
    // Parameters in the order CiezarObj, KatTarcia, Kohezja, ModulOdksztalcenia, Poisson. The
    // position of each row is the combo-box item index, so reordering rows reorders every list
    // built from it.
    static const std::array<Grunt, LiczbaGruntow - 1> grunty{{
        {"żwiry i pospółki", "żwiry i pospółki", "luźne", "L", {19.0, 36, 0, 83, 0.20}},
        {"żwiry i pospółki", "żwiry i pospółki", "średniozagęszczone", "ŚZ", {19.0, 38, 0, 137, 0.20}},
        {"żwiry i pospółki", "żwiry i pospółki", "zagęszczone", "Z", {19.0, 41, 0, 206, 0.20}},
        {"piaski grube i średnie", "piaski gr. i śred.", "luźne", "L", {18.5, 31, 0, 44, 0.25}},
        {"piaski grube i średnie", "piaski gr. i śred.", "średniozagęszczone", "ŚZ", {18.5, 33, 0, 81, 0.25}},
        {"piaski grube i średnie", "piaski gr. i śred.", "zagęszczone", "Z", {18.5, 35, 0, 138, 0.25}},
        {"piaski drobne i pylaste", "piaski dr. i pyl.", "luźne", "L", {17.5, 29, 0, 23, 0.30}},
        {"piaski drobne i pylaste", "piaski dr. i pyl.", "średniozagęszczone", "ŚZ", {17.5, 30, 0, 48, 0.30}},
        {"piaski drobne i pylaste", "piaski dr. i pyl.", "zagęszczone", "Z", {17.5, 31, 0, 84, 0.30}},
        {"gliny skonsolidowane", "gliny skonsolid.", "półzwarte", "PZ", {20.0, 25, 50.0, 67, 0.25}},
        {"gliny skonsolidowane", "gliny skonsolid.", "twardoplastyczne", "TP", {20.0, 22, 41.6, 44, 0.25}},
        {"gliny skonsolidowane", "gliny skonsolid.", "plastyczne", "P", {20.0, 18, 30.7, 23, 0.25}},
        {"gliny skonsolidowane", "gliny skonsolid.", "miękoplastyczne", "MP", {20.0, 11, 18.8, 10, 0.25}},
        {"gliny nieskonsolidowane", "gliny nieskonsol.", "półzwarte", "PZ", {19.0, 22, 40.4, 49, 0.29}},
        {"gliny nieskonsolidowane",
         "gliny nieskonsol.",
         "twardoplastyczne",
         "TP",
         {19.0, 19, 33.5, 32, 0.29}},
        {"gliny nieskonsolidowane", "gliny nieskonsol.", "plastyczne", "P", {19.0, 15, 24.4, 17, 0.29}},
        {"gliny nieskonsolidowane", "gliny nieskonsol.", "miękoplastyczne", "MP", {19.0, 7, 14.8, 7, 0.29}},
        {"iły", "iły", "półzwarte", "PZ", {18.5, 13, 60.7, 22, 0.37}},
        {"iły", "iły", "twardoplastyczne", "TP", {18.5, 11, 51.4, 16, 0.37}},
        {"iły", "iły", "plastyczne", "P", {18.5, 8, 38.9, 9, 0.37}},
        {"iły", "iły", "miękoplastyczne", "MP", {18.5, 2, 24.9, 4, 0.37}},
    }};
    return grunty;
}

// Row 21 has a unit weight of 24.0 and zero for all other parameters.
constexpr ParametryGruntu ParametryInne{24.0, 0, 0, 0, 0};

QString Tekst(const char* utf8)
{
    // The literals hold Polish letters in UTF-8, so they are decoded explicitly rather than left
    // to the default conversion.
    return QString::fromUtf8(utf8);
}

} // namespace

const TabelaGruntowArray& TabelaGruntow()
{
    static const TabelaGruntowArray tabela = [] {
        // The array is value-initialised; the loop fills rows 0 to 20 and row 21 is set after it.
        TabelaGruntowArray rows{};
        for (std::size_t i = 0; i < Grunty().size(); ++i)
            rows[i] = Grunty()[i].parametry;
        rows[LiczbaGruntow - 1] = ParametryInne;
        return rows;
    }();
    return tabela;
}

NazwyGArray NazwyGStale()
{
    NazwyGArray nazwy;
    for (std::size_t i = 0; i < Grunty().size(); ++i)
        nazwy[i] = Tekst(Grunty()[i].rodzaj) + u' ' + Tekst(Grunty()[i].kod);
    nazwy[LiczbaGruntow - 1] = QStringLiteral("inne");
    return nazwy;
}

NazwyGSkrotArray NazwyGSkrotStale()
{
    NazwyGSkrotArray nazwy;
    // Entry 21 is never written here and stays an empty QString.
    for (std::size_t i = 0; i < Grunty().size(); ++i)
        nazwy[i] = Tekst(Grunty()[i].rodzajSkrot) + u' ' + Tekst(Grunty()[i].kod);
    return nazwy;
}

QStringList PozycjeGruntowPluczki()
{
    QStringList pozycje;
    for (const Grunt& g : Grunty())
        pozycje << QStringLiteral("%1 %2 (%3)").arg(Tekst(g.rodzaj), Tekst(g.stan), Tekst(g.kod));
    pozycje << QStringLiteral("inne");
    return pozycje;
}

QStringList PozycjeGruntowEkspl()
{
    QStringList pozycje;
    for (const Grunt& g : Grunty())
        pozycje << Tekst(g.rodzaj) + u' ' + Tekst(g.stan);
    pozycje << QStringLiteral("skały osadowe");
    return pozycje;
}

} // namespace design

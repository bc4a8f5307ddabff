/*
 * Compares each row of the soil table with a fixed copy: the full name, the short name, the item
 * texts of the two soil lists and the five soil parameters. TabelaGruntow, NazwyGStale,
 * NazwyGSkrotStale, PozycjeGruntowPluczki and PozycjeGruntowEkspl are read once and walked in
 * parallel by the same index. A row added, dropped or moved in any one of them therefore shows as
 * a mismatch at that index.
 */
#include "design/soiltable.h"

#include <gtest/gtest.h>

namespace {

// One expected row. The two pozycja texts are the list items, which may differ from the name, as
// the last row shows with its empty short name and its own list text.
struct Row {
    const char* nazwa;
    const char* skrot;
    const char* pozycjaPluczki;
    const char* pozycjaEkspl;
    // Braced values fill ParametryGruntu in member declaration order, so the five numbers must
    // follow that order, while the test compares them by name.
    design::ParametryGruntu parametry;
};

// The table as the engineers' soil classification publishes it, row by row.
const Row expected[design::LiczbaGruntow] = {
    {"żwiry i pospółki L",
     "żwiry i pospółki L",
     "żwiry i pospółki luźne (L)",
     "żwiry i pospółki luźne",
     {19.0, 36, 0, 83, 0.20}},
    {"żwiry i pospółki ŚZ",
     "żwiry i pospółki ŚZ",
     "żwiry i pospółki średniozagęszczone (ŚZ)",
     "żwiry i pospółki średniozagęszczone",
     {19.0, 38, 0, 137, 0.20}},
    {"żwiry i pospółki Z",
     "żwiry i pospółki Z",
     "żwiry i pospółki zagęszczone (Z)",
     "żwiry i pospółki zagęszczone",
     {19.0, 41, 0, 206, 0.20}},
    {"piaski grube i średnie L",
     "piaski gr. i śred. L",
     "piaski grube i średnie luźne (L)",
     "piaski grube i średnie luźne",
     {18.5, 31, 0, 44, 0.25}},
    {"piaski grube i średnie ŚZ",
     "piaski gr. i śred. ŚZ",
     "piaski grube i średnie średniozagęszczone (ŚZ)",
     "piaski grube i średnie średniozagęszczone",
     {18.5, 33, 0, 81, 0.25}},
    {"piaski grube i średnie Z",
     "piaski gr. i śred. Z",
     "piaski grube i średnie zagęszczone (Z)",
     "piaski grube i średnie zagęszczone",
     {18.5, 35, 0, 138, 0.25}},
    {"piaski drobne i pylaste L",
     "piaski dr. i pyl. L",
     "piaski drobne i pylaste luźne (L)",
     "piaski drobne i pylaste luźne",
     {17.5, 29, 0, 23, 0.30}},
    {"piaski drobne i pylaste ŚZ",
     "piaski dr. i pyl. ŚZ",
     "piaski drobne i pylaste średniozagęszczone (ŚZ)",
     "piaski drobne i pylaste średniozagęszczone",
     {17.5, 30, 0, 48, 0.30}},
    {"piaski drobne i pylaste Z",
     "piaski dr. i pyl. Z",
     "piaski drobne i pylaste zagęszczone (Z)",
     "piaski drobne i pylaste zagęszczone",
     {17.5, 31, 0, 84, 0.30}},
    {"gliny skonsolidowane PZ",
     "gliny skonsolid. PZ",
     "gliny skonsolidowane półzwarte (PZ)",
     "gliny skonsolidowane półzwarte",
     {20.0, 25, 50.0, 67, 0.25}},
    {"gliny skonsolidowane TP",
     "gliny skonsolid. TP",
     "gliny skonsolidowane twardoplastyczne (TP)",
     "gliny skonsolidowane twardoplastyczne",
     {20.0, 22, 41.6, 44, 0.25}},
    {"gliny skonsolidowane P",
     "gliny skonsolid. P",
     "gliny skonsolidowane plastyczne (P)",
     "gliny skonsolidowane plastyczne",
     {20.0, 18, 30.7, 23, 0.25}},
    {"gliny skonsolidowane MP",
     "gliny skonsolid. MP",
     "gliny skonsolidowane miękoplastyczne (MP)",
     "gliny skonsolidowane miękoplastyczne",
     {20.0, 11, 18.8, 10, 0.25}},
    {"gliny nieskonsolidowane PZ",
     "gliny nieskonsol. PZ",
     "gliny nieskonsolidowane półzwarte (PZ)",
     "gliny nieskonsolidowane półzwarte",
     {19.0, 22, 40.4, 49, 0.29}},
    {"gliny nieskonsolidowane TP",
     "gliny nieskonsol. TP",
     "gliny nieskonsolidowane twardoplastyczne (TP)",
     "gliny nieskonsolidowane twardoplastyczne",
     {19.0, 19, 33.5, 32, 0.29}},
    {"gliny nieskonsolidowane P",
     "gliny nieskonsol. P",
     "gliny nieskonsolidowane plastyczne (P)",
     "gliny nieskonsolidowane plastyczne",
     {19.0, 15, 24.4, 17, 0.29}},
    {"gliny nieskonsolidowane MP",
     "gliny nieskonsol. MP",
     "gliny nieskonsolidowane miękoplastyczne (MP)",
     "gliny nieskonsolidowane miękoplastyczne",
     {19.0, 7, 14.8, 7, 0.29}},
    {"iły PZ", "iły PZ", "iły półzwarte (PZ)", "iły półzwarte", {18.5, 13, 60.7, 22, 0.37}},
    {"iły TP", "iły TP", "iły twardoplastyczne (TP)", "iły twardoplastyczne", {18.5, 11, 51.4, 16, 0.37}},
    {"iły P", "iły P", "iły plastyczne (P)", "iły plastyczne", {18.5, 8, 38.9, 9, 0.37}},
    {"iły MP", "iły MP", "iły miękoplastyczne (MP)", "iły miękoplastyczne", {18.5, 2, 24.9, 4, 0.37}},
    {"inne", "", "inne", "skały osadowe", {24.0, 0, 0, 0, 0}},
};

// Doubles are compared with EXPECT_EQ, so each table value must be exactly the double written
// here.
TEST(SoilTable, EveryRowWithItsNamesAndItems)
{
    const auto& tabela = design::TabelaGruntow();
    const auto nazwy = design::NazwyGStale();
    const auto skroty = design::NazwyGSkrotStale();
    const QStringList pluczka = design::PozycjeGruntowPluczki();
    const QStringList ekspl = design::PozycjeGruntowEkspl();
    // Stopping on a size mismatch keeps pluczka[i] and ekspl[i] in range inside the loop.
    ASSERT_EQ(pluczka.size(), design::LiczbaGruntow);
    ASSERT_EQ(ekspl.size(), design::LiczbaGruntow);

    for (int i = 0; i < design::LiczbaGruntow; ++i) {
        // Adds the row index to every failure raised in this iteration.
        SCOPED_TRACE(i);
        const Row& row = expected[i];
        // The name arrays and the table take std::size_t indices, the QStringLists int.
        const auto index = static_cast<std::size_t>(i);
        // The expected texts are UTF-8 literals with Polish letters, so they go through fromUtf8
        // before comparison.
        EXPECT_EQ(nazwy[index], QString::fromUtf8(row.nazwa));
        EXPECT_EQ(skroty[index], QString::fromUtf8(row.skrot));
        EXPECT_EQ(pluczka[i], QString::fromUtf8(row.pozycjaPluczki));
        EXPECT_EQ(ekspl[i], QString::fromUtf8(row.pozycjaEkspl));
        EXPECT_EQ(tabela[index].CiezarObj, row.parametry.CiezarObj);
        EXPECT_EQ(tabela[index].KatTarcia, row.parametry.KatTarcia);
        EXPECT_EQ(tabela[index].Kohezja, row.parametry.Kohezja);
        EXPECT_EQ(tabela[index].ModulOdksztalcenia, row.parametry.ModulOdksztalcenia);
        EXPECT_EQ(tabela[index].Poisson, row.parametry.Poisson);
    }
}

} // namespace

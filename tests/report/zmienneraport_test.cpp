// The report variables: the vocabulary's names and order, the rules of each
// kind of value, and the quoting that makes every value plain text.

#include "fakeform.h"

#include "design/design.h"
#include "platform/numbers.h"
#include "platform/report/report.h"
#include "report/zmienneraport.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace report;

namespace {

// The whole vocabulary in the order produced for pipe kind 0: 100 names, of which the last four
// are the verdicts that the other pipe kinds drop.
const QStringList kNazwy = {
    "peco",   "typ",   "kl",   "D",     "rop",   "grp",   "wrpe",  "gpe",   "wbrr",   "crr",
    "wcz",    "trur",  "wtmp", "alfa",  "beta",  "L",     "L1",    "Hwe",   "Hwy",    "sow",
    "wtt",    "wto",   "pgwe", "pgwy",  "mnz",   "dsi",   "L2",    "L3",    "L4",     "pL1",
    "pL5",    "siA",   "siB",  "siC",   "siD",   "stch",  "msi",   "msiw1", "msiw2",  "m12h",
    "gep",    "chk",   "hsp",  "hsw",   "bal",   "cbal",  "csp",   "csw",   "cscb",   "mcr",
    "ug",     "wug",   "wro",  "cwyb",  "owb",   "wikkw", "wikkk", "SNk",   "SNd",    "Hr",
    "Hw",     "Hz",    "Hg1",  "rg1",   "Hg2.1", "rg2.1", "Hg2.2", "rg2.2", "Hg2.3",  "rg2.3",
    "rogr",   "ropj",  "rpru", "peksp", "mwb",   "mwbi",  "cgrtk", "wrogk", "slupwk", "obpojk",
    "obpodk", "soobk", "ugrk", "wspuk", "cwybk", "wbkt",  "cgrtd", "wrogd", "slupwd", "obpojd",
    "obpodd", "soobd", "ugrd", "wspud", "cwybd", "wbdt",  "wekkw", "wekkk", "wekdw",  "wekdk"};

// The names in the order returned, for comparison against kNazwy.
QStringList nazwy(const std::vector<ZmiennaRaportu>& zmienne)
{
    QStringList result;
    for (const ZmiennaRaportu& z : zmienne)
        result << z.nazwa;
    return result;
}

// Returns the value of the first variable with that name. A missing name records a non-fatal
// failure and yields an empty text, so the test goes on.
QString wartosc(const std::vector<ZmiennaRaportu>& zmienne, const QString& nazwa)
{
    for (const ZmiennaRaportu& z : zmienne)
        if (z.nazwa == nazwa)
            return z.tekst;
    ADD_FAILURE() << "no variable " << nazwa.toStdString();
    return {};
}

class ZmienneRaportTest : public ::testing::Test {
protected:
    // The variables are rebuilt on each call from the form and the design, so a change made
    // between two calls shows in the second.
    std::vector<ZmiennaRaportu> zmienne() const { return ZmienneRaport(form, d); }
    // Lets a test read one value as (*this)("rop").
    QString operator()(const char* nazwa) const { return wartosc(zmienne(), QString::fromUtf8(nazwa)); }

    FakeForm form;
    design::Design d;
    // Polish for the whole fixture, so numbers come out with a decimal comma unless a test
    // overrides it.
    platform::LocaleOverride comma{QLocale(QLocale::Polish)};
};

} // namespace

TEST_F(ZmienneRaportTest, GravityPipeDefinesTheWholeVocabularyInOrder)
{
    form["CB_RodzajRuroc"].index = 0;
    EXPECT_EQ(nazwy(zmienne()), kNazwy);
}

TEST_F(ZmienneRaportTest, PressurePipeLeavesOutTheLongTermVerdicts)
{
    // Pipe kind 1 drops the last two names (wekdw, wekdk), and no selection (-1) drops the last
    // four.
    form["CB_RodzajRuroc"].index = 1;
    EXPECT_EQ(nazwy(zmienne()), kNazwy.mid(0, 98));
    form["CB_RodzajRuroc"].index = -1;
    EXPECT_EQ(nazwy(zmienne()), kNazwy.mid(0, 96));
}

// Fifteen variables copy their control's text verbatim; cgrtk and cgrtd both read the soil-weight
// field.
TEST_F(ZmienneRaportTest, ControlTextsAreCopiedAsTheyStand)
{
    struct Case {
        const char* variable;
        const char* control;
    };
    const Case cases[] = {
        {"peco", "CB_Rodzaj"},        {"kl", "CombBox_Klasa"},          {"L1", "LE_DodatkowaDlug"},
        {"pL1", "LE_prostyL1"},       {"dsi", "LE_DopSilaCiagn"},       {"msi", "LE_SilaCiagn"},
        {"stch", "TarcieodCH"},       {"mwb", "LE_MinWspBezpWybEkspl"}, {"mwbi", "LE_MinWspBWybInst"},
        {"cgrtk", "LE_CiezarGruntu"}, {"cgrtd", "LE_CiezarGruntu"},     {"slupwd", "LE_ObcWodaGrunt"},
        {"obpodk", "LE_ObcPodcisn"},  {"rpru", "CB_RodzajRuroc"},       {"rg1", "CB_RodzajGruntuW1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // Whatever separator a field holds reaches the report unchanged.
        form[c.control].text = QStringLiteral("12.5 tekst, 7,25");
        EXPECT_EQ((*this)(c.variable), QStringLiteral("12.5 tekst, 7,25"));
    }
}

// grp follows the jacket-kind box and not its own field: the thickness field is left as set, yet
// grp reads "nie dotyczy" until the box is enabled.
TEST_F(ZmienneRaportTest, DisabledJacketReadsNotApplicable)
{
    form["CombBox_RodzajPlaszcza"] = {QStringLiteral("PP"), 0, false, false};
    form["Edit_GrubPlaszcza"] = {QStringLiteral("3,0"), 0, false, true};
    EXPECT_EQ((*this)("rop"), QStringLiteral("nie dotyczy"));
    EXPECT_EQ((*this)("grp"), QStringLiteral("nie dotyczy"));
    form["CombBox_RodzajPlaszcza"].enabled = true;
    EXPECT_EQ((*this)("rop"), QStringLiteral("PP"));
    EXPECT_EQ((*this)("grp"), QStringLiteral("3,0"));
}

// While the box is disabled, the ballast reads "nie dotyczy" and its static pressure is 0,00.
TEST_F(ZmienneRaportTest, BallastLiquidAndItsStaticPressure)
{
    d.trajektoria.Hmax = 7.5;
    d.instalacja.CiezarPluczki = 11.5;
    form["CombBoxCieczBalast"] = {QStringLiteral("woda"), 0, false, false};
    EXPECT_EQ((*this)("cbal"), QStringLiteral("nie dotyczy"));
    EXPECT_EQ((*this)("cscb"), QStringLiteral("0,00"));

    form["CombBoxCieczBalast"].enabled = true;
    EXPECT_EQ((*this)("cbal"), QStringLiteral("woda"));
    EXPECT_EQ((*this)("cscb"), QStringLiteral("73,55")); // 7.5 x 9.80665 = 73.549875
    // Index 1 uses the mud weight instead: 7.5 × 11.5 = 86.25.
    form["CombBoxCieczBalast"] = {QStringLiteral("płuczka"), 1, false, true};
    EXPECT_EQ((*this)("cscb"), QStringLiteral("86,25"));
}

// Only "samochody" gains the load description; any other vehicle keeps its text as it stands.
TEST_F(ZmienneRaportTest, CarsCarryTheirLongDescription)
{
    form["CB_Pojazdy"].text = QStringLiteral("samochody");
    EXPECT_EQ((*this)("ropj"), QStringLiteral("samochody (nacisk 13 ton na koło i 26 ton na oś pojazdu)"));
    form["CB_Pojazdy"].text = QStringLiteral("tramwaje");
    EXPECT_EQ((*this)("ropj"), QStringLiteral("tramwaje"));
}

TEST_F(ZmienneRaportTest, VerdictsCompareValuesAsDisplayed)
{
    d.instalacja.DopSilaInst = 44.844;
    d.instalacja.SilaInst = 44.836;
    EXPECT_EQ((*this)("msiw1"), QStringLiteral("TAK"));
    EXPECT_EQ((*this)("msiw2"), QStringLiteral("TAK"));
    d.instalacja.SilaInst = 44.846;
    EXPECT_EQ((*this)("msiw1"), QStringLiteral("NIE"));

    // 1.99 against 2.0 fails both checks, while at exactly 2.0 wikkk passes, so equality counts as
    // met.
    d.instalacja.WspBezpWybInst = 1.99;
    d.instalacja.MinWspBezpWybInst = 2.0;
    EXPECT_EQ((*this)("wikkw"), QStringLiteral("NIE"));
    EXPECT_EQ((*this)("wikkk"), QStringLiteral("NIE"));
    d.instalacja.WspBezpWybInst = 2.0;
    EXPECT_EQ((*this)("wikkk"), QStringLiteral("TAK"));
}

// Each vector holds three cases. For pipe kind 0 the short-term variables read entry 1 and the
// long-term ones read entry 0, so wbkt is 13,30 and cwybd is 373,12.
TEST_F(ZmienneRaportTest, PipeKindChoosesTheShortTermCase)
{
    auto& e = d.eksploatacja;
    e.SumaObc = {140.76, 150.5, 160.25};
    e.UgiecieEkspl = {8.45, 2.11, 2.4};
    e.WspUgieciaEkspl = {0.75, 0.94, 0.93};
    e.CisnWyboczEkspl = {373.12, 1872.52, 1850.0};
    e.WspBezpEkspl = {1.996, 13.3, 1.5};
    e.MinWspBezpEkspl = 2.0;

    form["CB_RodzajRuroc"].index = 0;
    auto z = zmienne();
    EXPECT_EQ(wartosc(z, "soobk"), QStringLiteral("150,50"));
    EXPECT_EQ(wartosc(z, "wbkt"), QStringLiteral("13,30"));
    EXPECT_EQ(wartosc(z, "soobd"), QStringLiteral("140,76"));
    EXPECT_EQ(wartosc(z, "cwybd"), QStringLiteral("373,12"));
    EXPECT_EQ(wartosc(z, "wekkw"), QStringLiteral("TAK"));
    EXPECT_EQ(wartosc(z, "wekdw"), QStringLiteral("TAK")); // 1.996 shows as 2,00
    EXPECT_EQ(wartosc(z, "wekdk"), QStringLiteral("TAK"));

    // Pipe kind 1 moves the short-term variables to entry 2, while the long-term ones stay on
    // entry 0 (wspud is 0,75). Since 1,50 is below 2,00, both short-term verdicts fail.
    form["CB_RodzajRuroc"].index = 1;
    z = zmienne();
    EXPECT_EQ(wartosc(z, "soobk"), QStringLiteral("160,25"));
    EXPECT_EQ(wartosc(z, "ugrk"), QStringLiteral("2,40"));
    EXPECT_EQ(wartosc(z, "wspuk"), QStringLiteral("0,93"));
    EXPECT_EQ(wartosc(z, "cwybk"), QStringLiteral("1850,00"));
    EXPECT_EQ(wartosc(z, "wbkt"), QStringLiteral("1,50"));
    EXPECT_EQ(wartosc(z, "wspud"), QStringLiteral("0,75"));
    EXPECT_EQ(wartosc(z, "wekkw"), QStringLiteral("NIE"));
    EXPECT_EQ(wartosc(z, "wekkk"), QStringLiteral("NIE"));
}

// When disabled, Hz reads "nie dotyczy" but Hg2.1 reads 0,00, and the soil kind rg2.1 follows the
// state of its thickness field.
TEST_F(ZmienneRaportTest, CoverLayersFollowTheirFields)
{
    d.przykrycie.Hz = 1.5;
    d.przykrycie.Hg21 = 2.25;
    form["LE_Hz"].enabled = false;
    form["LE_Hg2_1"].enabled = false;
    form["CB_RodzajGruntuW2_1"].text = QStringLiteral("piaski");
    EXPECT_EQ((*this)("Hz"), QStringLiteral("nie dotyczy"));
    EXPECT_EQ((*this)("Hg2.1"), QStringLiteral("0,00"));
    EXPECT_EQ((*this)("rg2.1"), QStringLiteral("nie dotyczy"));
    form["LE_Hz"].enabled = true;
    form["LE_Hg2_1"].enabled = true;
    EXPECT_EQ((*this)("Hz"), QStringLiteral("1,50"));
    EXPECT_EQ((*this)("Hg2.1"), QStringLiteral("2,25"));
    EXPECT_EQ((*this)("rg2.1"), QStringLiteral("piaski"));
}

// Scaled values: 0.3038 × 1000 shows as 303,80. The stiffnesses 0.0833 and 0.020825 × 1000 show
// with one decimal, as 83,3 and 20,8, and TA 6.2749 shows as 6,27.
TEST_F(ZmienneRaportTest, NumbersUseTheLocaleSeparatorFixedZerosKeepTheComma)
{
    d.instalacja.NaprGiecia = 0.3038;
    d.eksploatacja.SztywnoscKrotko = 0.0833;
    d.eksploatacja.SztywnoscDlugo = 0.25 * 0.0833;
    d.instalacja.TA = 6.2749;
    // The short-term traffic is the load, not the long-term display's zero.
    d.eksploatacja.ObcPojazdy = 44.0249;
    form["LE_ObcPojazdy"].text = QStringLiteral("0,00");
    form["LE_Hg2_2"].enabled = false;
    struct Case {
        QLocale locale;
        const char* mnz;
        const char* snk;
        const char* snd;
        const char* siA;
        const char* obpojk;
    };
    const Case cases[] = {
        {QLocale(QLocale::Polish), "303,80", "83,3", "20,8", "6,27", "44,02"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "303.80", "83.3", "20.8", "6.27", "44.02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mnz);
        platform::LocaleOverride locale(c.locale);
        const auto z = zmienne();
        EXPECT_EQ(wartosc(z, "mnz"), QString::fromUtf8(c.mnz));
        EXPECT_EQ(wartosc(z, "SNk"), QString::fromUtf8(c.snk));
        EXPECT_EQ(wartosc(z, "SNd"), QString::fromUtf8(c.snd));
        EXPECT_EQ(wartosc(z, "siA"), QString::fromUtf8(c.siA));
        EXPECT_EQ(wartosc(z, "obpojk"), QString::fromUtf8(c.obpojk));
        // Under both locales these two zeros keep the comma.
        EXPECT_EQ(wartosc(z, "obpojd"), QStringLiteral("0,00"));
        EXPECT_EQ(wartosc(z, "Hg2.2"), QStringLiteral("0,00"));
    }
}

// Publishing puts a category entry " Zmienne" first, then every value wrapped in single quotes
// with inner quotes doubled; evaluating a value gives the plain text back.
TEST_F(ZmienneRaportTest, PublishedValuesAreQuotedAndShowAsPlainText)
{
    form["CB_Rodzaj"].text = QStringLiteral("PE 100 'RC'");
    form["LE_Traj_L"].text = QStringLiteral("120,50");
    platform::report::Report report;
    OpublikujZmienne(report, zmienne());
    const platform::report::Variables& v = report.variables();
    ASSERT_FALSE(v.entries().empty());
    EXPECT_TRUE(v.entries().front().category);
    EXPECT_EQ(v.entries().front().name, QStringLiteral(" Zmienne"));
    EXPECT_EQ(v.names(), kNazwy);
    EXPECT_EQ(v.value(QStringLiteral("peco")), QStringLiteral("'PE 100 ''RC'''"));
    EXPECT_EQ(v.evaluate(QStringLiteral("peco")), QStringLiteral("PE 100 'RC'"));
    EXPECT_EQ(v.evaluate(QStringLiteral("L")), QStringLiteral("120,50"));
    EXPECT_EQ(v.categoryOf(QStringLiteral("wekdk")), QStringLiteral(" Zmienne"));
    // The text templates write "<Snk>" for "SNk".
    EXPECT_TRUE(v.contains(QStringLiteral("Snk")));
}

// The report prints results of the inputs the window holds now: the
// operational check runs again as its button runs it, point rows computed
// from other inputs refuse their section, and a bore path that cannot exist
// is never printed as computed.

#include "reportwindow_fixture.h"

#include "design/trajektoria.h"
#include "design/warstwypluczki.h"
#include "report/ukladraportu.h"

#include <QAction>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace platform::report;

namespace {

class ReportInputsTest : public ReportWindowTest {
public:
    void click(const char* name) const { control<QRadioButton>(name)->click(); }

protected:
    QString preparedText() const
    {
        QStringList lines;
        for (const PreparedPage& page : report().prepare().pages)
            lines << page.textLines();
        return lines.join(QLatin1Char('\n'));
    }
    QString variable(const char* name) const
    {
        return report().variables().evaluate(QString::fromUtf8(name)).value_or(QStringLiteral("?"));
    }
};

} // namespace

TEST_F(ReportInputsTest, OperationalSectionFollowsTheInputsChangedSinceItsCalculation)
{
    struct Case {
        QLocale locale;
        const char* stiffness;
    };
    for (const Case& c : {Case{commaLocale(), "18,2"}, Case{pointLocale(), "18.2"}}) {
        SCOPED_TRACE(c.stiffness);
        platform::LocaleOverride locale(c.locale);
        choose("CombBox_Klasa", 2); // SDR 11
        computeOperational();
        ASSERT_FALSE(text("LE_WspUgiecEkspl").isEmpty());
        choose("CombBox_Klasa", 5); // SDR 17,6
        onlySections({"CB_WybEkspl"});
        ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
        const QString shown = preparedText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Rura PE100 SDR 17,6 DN140")));
        EXPECT_TRUE(shown.contains(QStringLiteral("Sztywność obwodowa krótkoterminowa rury [kPa]: ") +
                                   QString::fromUtf8(c.stiffness)))
            << shown.toStdString();
        const QStringList results = {
            QStringLiteral("SNk"),   QStringLiteral("soobk"), QStringLiteral("ugrk"),
            QStringLiteral("wspuk"), QStringLiteral("cwybk"), QStringLiteral("wbkt"),
            QStringLiteral("wekkw"), QStringLiteral("ugrd"),  QStringLiteral("wekdw")};
        QStringList printed;
        for (const QString& name : results)
            printed << variable(name.toUtf8().constData());

        // The same as pressing "OBLICZ" first.
        computeOperational();
        ASSERT_TRUE(builder().ZbudujRaport());
        for (int i = 0; i < results.size(); ++i)
            EXPECT_EQ(printed[i], variable(results[i].toUtf8().constData())) << results[i].toStdString();
    }
}

TEST_F(ReportInputsTest, OperationalCheckNeverRunKeepsItsRefusal)
{
    choose("CombBox_Klasa", 5);
    onlySections({"CB_WybEkspl"});
    EXPECT_FALSE(builder().ZbudujRaport());
    EXPECT_EQ(dialogs.messages(), QStringList{report::OdmowaWybEkspl});
    EXPECT_TRUE(text("LE_WspUgiecEkspl").isEmpty());
}

TEST_F(ReportInputsTest, OperationalLayersAreTheTabsOwnAfterADrillingFluidCalculation)
{
    computeOperational();
    computeGravelPoint(); // writes its own thicknesses above the crown
    onlySections({"CB_WybEkspl"});
    ASSERT_TRUE(builder().ZbudujRaport());
    EXPECT_EQ(variable("Hg1"), text("LE_Hg1"));
}

TEST_F(ReportInputsTest, PointRowsComputedFromOtherInputsRefuseTheirSection)
{
    struct Case {
        const char* change;
        std::function<void(const ReportInputsTest&)> make;
    };
    const Case cases[] = {
        {"borehole",
         [](const ReportInputsTest& t) { t.setText("LE_SredOtworuWiert", QStringLiteral("250")); }},
        {"layer 1 height", [](const ReportInputsTest& t) { t.enterLayer(0, 1, local("3,5")); }},
        {"layer 1 soil", [](const ReportInputsTest& t) { t.enterLayer(0, 2, local("3,0")); }},
        {"watercourse", [](const ReportInputsTest& t) { t.click("RB_CiekWodny"); }},
        {"upper layer", [](const ReportInputsTest& t) { t.enterLayer(1, 3, local("1,0")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        control<QRadioButton>("RB_TerenPlaski")->click();
        computeGravelPoint();
        press("But_DodajPobl");
        press("But_Szczel_Oblicz"); // point 2 from the same inputs
        onlySections({"CB_Szczel"});
        dialogs.clear();
        ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();

        c.make(*this);
        dialogs.clear();
        EXPECT_FALSE(builder().ZbudujRaport());
        EXPECT_EQ(dialogs.messages(), QStringList{report::OdmowaNieaktualnychPunktow({1, 2})});

        // Computed again, each point prints.
        choose("CB_PunktObl", 0);
        press("But_Szczel_Oblicz");
        dialogs.clear();
        EXPECT_FALSE(builder().ZbudujRaport());
        EXPECT_EQ(dialogs.messages(), QStringList{report::OdmowaNieaktualnychPunktow({2})});
        choose("CB_PunktObl", 1);
        press("But_Szczel_Oblicz");
        dialogs.clear();
        EXPECT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
        while (grid().rowCount() > 2)
            press("But_UsunPobl");
    }
}

// A point over a watercourse, computed from a soil typed by the user and a
// borehole written as a project file may bring it.
class PointFreshnessTest : public ReportInputsTest {
protected:
    void computeTypedPoint() const
    {
        click("RB_CiekWodny");
        setText("LE_SredOtworuWiert", QStringLiteral("0210"));
        enterLayer(0, design::GruntInne, local("3,0"));
        setText("LE_CiezObj_W1", local("19,0"));
        setText("LE_KatTarcia_W1", local("38,0"));
        setText("LE_Kohezja_W1", local("0,0"));
        setText("LE_ModulE_W1", local("137,0"));
        setText("LE_Poisson_W1", local("0,20"));
        setText("LE_HCieku", local("1,5"));
        setText("LE_OdlOdWejscia", local("12,5"));
        setText("LE_HwodyGrunt", local("1,0"));
        press("But_Szczel_Oblicz");
        onlySections({"CB_Szczel"});
    }
    // The report's answer: true when it prints, after its refusal otherwise.
    bool prints()
    {
        dialogs.clear();
        const bool built = builder().ZbudujRaport();
        EXPECT_EQ(dialogs.messages(),
                  built ? QStringList{} : QStringList{report::OdmowaNieaktualnychPunktow({1})});
        return built;
    }
};

TEST_F(PointFreshnessTest, RowsAreJudgedByTheNumbersTheyWereComputedFrom)
{
    struct Case {
        const char* change;
        std::vector<std::pair<const char*, const char*>> texts; // typed in this order
        bool prints;
    };
    const Case cases[] = {
        {"friction angle retyped", {{"LE_KatTarcia_W1", "38"}}, true},
        {"friction angle with two decimals", {{"LE_KatTarcia_W1", "38,00"}}, true},
        {"borehole as its field shows it", {{"LE_SredOtworuWiert", "210"}}, true},
        {"water column with two decimals", {{"LE_HCieku", "1,50"}}, true},
        {"borehole changed and changed back",
         {{"LE_SredOtworuWiert", "250"}, {"LE_SredOtworuWiert", "210"}},
         true},
        {"friction angle", {{"LE_KatTarcia_W1", "39"}}, false},
        {"cohesion", {{"LE_Kohezja_W1", "1,0"}}, false},
        {"modulus", {{"LE_ModulE_W1", "90,0"}}, false},
        {"Poisson ratio", {{"LE_Poisson_W1", "0,25"}}, false},
        {"unit weight", {{"LE_CiezObj_W1", "20,0"}}, false},
        {"water column", {{"LE_HCieku", "5,0"}}, false},
        {"borehole", {{"LE_SredOtworuWiert", "250"}}, false},
        {"a field emptied", {{"LE_Kohezja_W1", ""}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        computeTypedPoint();
        ASSERT_TRUE(prints());
        for (const auto& [field, text] : c.texts)
            setText(field, local(text));
        EXPECT_EQ(prints(), c.prints);
    }
    // Off the watercourse the water column does not count, and the terrain
    // the point was computed for does.
    computeTypedPoint();
    click("RB_TerenPlaski");
    setText("LE_HCieku", local("5,0"));
    EXPECT_FALSE(prints());
    press("But_Szczel_Oblicz");
    ASSERT_TRUE(prints());
    setText("LE_HCieku", local("7,0"));
    EXPECT_TRUE(prints());
}

TEST_F(PointFreshnessTest, RowsReadFromAProjectFileStandAsWritten)
{
    // The rows of a file come with no record of what they were computed
    // from: neither the inputs changed before saving nor those the opening
    // resets (the water column) refuse them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.trk"));
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "borehole changed before saving" : "saved as computed");
        computeTypedPoint();
        if (changed)
            setText("LE_SredOtworuWiert", QStringLiteral("250"));
        saveProject(path);
        openProject(path);
        ASSERT_EQ(text("LE_HCieku"), QStringLiteral("0,0"));
        EXPECT_TRUE(prints());
    }
}

TEST_F(ReportInputsTest, RefusalNamesTheTabAndTheButton)
{
    EXPECT_EQ(
        report::OdmowaNieaktualnychPunktow({1}),
        QStringLiteral("Wynik punktu obliczeniowego 1 obliczono dla innych warstw gruntu, parametrów "
                       "gruntu, średnicy otworu wiertniczego lub terenu niż obecne. Nie można wygenerować "
                       "raportu z obliczeń krytycznego ciśnienia płuczki! Na zakładce „Krytyczne "
                       "ciśnienie płuczki” wybierz ten punkt, wpisz jego dane i naciśnij „OBLICZ”."));
    EXPECT_TRUE(report::OdmowaNieaktualnychPunktow({2, 5}).startsWith(
        QStringLiteral("Wyniki punktów obliczeniowych 2, 5 obliczono")));
}

TEST_F(ReportInputsTest, ImpossiblePathRefusesTheInstallationSections)
{
    // The path by its length, its method, its straight BA and its minimum
    // radius; what the refusal begins with, nothing for a path the report prints.
    struct Case {
        const char* name;
        const char* L;
        const char* method;
        const char* L1;
        const char* MinR;
        QString refusal;
    };
    const Case cases[] = {
        {"L = 0", "0", "RB_ASTM", "0", "60,0", design::KomunikatDlugoscDC},
        {"BC radius below zero", "200,0", "RB_PRCI", "30", "60,0",
         QStringLiteral("Promień odcinka CB musi być większy od zera")},
        {"radius below the minimum", "200,0", "RB_ASTM", "0", "200,0", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.method);
        setText("LE_Traj_L", local(c.L));
        setText("LE_prostyL1", local(c.L1));
        setText("LE_Traj_MinR", local(c.MinR));
        for (const char* section : {"CB_SilaInst", "CB_WybInst"}) {
            SCOPED_TRACE(section);
            onlySections({"CB_DaneOprac", section});
            dialogs.clear();
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(builder().ZbudujRaport());
                EXPECT_TRUE(dialogs.messages().isEmpty());
                continue;
            }
            window->findChild<QAction*>(QStringLiteral("R_GenerujRaport"))->trigger();
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_TRUE(dialogs.messages()[0].startsWith(c.refusal)) << dialogs.messages()[0].toStdString();
        }
    }
}

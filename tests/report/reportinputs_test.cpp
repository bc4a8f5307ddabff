// The report prints results of the inputs the window holds now: the
// operational check runs again as its button runs it, and a bore path that
// cannot exist is never printed as computed. The calculation points print as
// their rows were computed, whatever the inputs hold since.

#include "reportwindow_fixture.h"

#include "design/tekstnaliczbe.h"
#include "design/trajektoria.h"
#include "report/ukladraportu.h"

#include <QAction>
#include <QRadioButton>

#include <map>
#include <vector>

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

    // The point grid row by row, its title row first, line breaks as blanks.
    std::vector<QStringList> gridPoints() const
    {
        std::vector<QStringList> rows;
        for (int r = 0; r < grid().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 14; ++c)
                cells << grid().cell(c, r).simplified();
            rows.push_back(cells);
        }
        return rows;
    }
    // The point table as the prepared pages print it, row by row.
    std::vector<QStringList> printedPoints() const
    {
        QString table;
        for (const auto& object : report().masterData(QStringLiteral("MasterData1")).objects())
            if (dynamic_cast<const TableObject*>(object.get()))
                table = object->name;
        std::map<std::pair<int, double>, std::map<double, QString>> cells; // by page and top, then left
        const PreparedReport prepared = report().prepare();
        for (int p = 0; p < prepared.pageCount(); ++p)
            for (const PreparedText& cell : prepared.pages[static_cast<std::size_t>(p)].texts)
                if (cell.objectName == table)
                    cells[{p, cell.frame.top()}][cell.frame.left()] = cell.text().simplified();
        std::vector<QStringList> rows;
        for (const auto& [where, row] : cells) {
            QStringList texts;
            for (const auto& [left, text] : row)
                texts << text;
            rows.push_back(texts);
        }
        return rows;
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

TEST_F(ReportInputsTest, ShortTermTrafficIsTheLoadItsSumHolds)
{
    // Cars over a cover of 1,00 m (the 140 mm pipe's axis 1,07 m deep) give
    // 49,18 kPa; the long-term display shows the traffic field as 0,00.
    setText("LE_HwybEkspl", local("1,07"));
    choose("CB_Pojazdy", 1);
    click("RB_Dlugotermin");
    computeOperational();
    ASSERT_EQ(text("LE_ObcPojazdy"), local("0,00"));
    onlySections({"CB_WybEkspl"});
    ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();

    const QString shown = preparedText();
    const QString shortTerm = shown.section(QStringLiteral("WYNIKI PARAMETRY KRÓTKOTERMINOWE"), 1)
                                  .section(QStringLiteral("WYNIKI PARAMETRY DŁUGOTERMINOWE"), 0, 0);
    const QString longTerm = shown.section(QStringLiteral("WYNIKI PARAMETRY DŁUGOTERMINOWE"), 1);
    const QString traffic = QStringLiteral("Obciążenie od pojazdów [kPa]: ");
    EXPECT_TRUE(shortTerm.contains(traffic + local("49,18"))) << shortTerm.toStdString();
    EXPECT_TRUE(longTerm.contains(traffic + local("0,00"))) << longTerm.toStdString();

    // The short-term sum is the soil, the water and that traffic.
    const auto printed = [&shortTerm](const QString& label) {
        const QString after = shortTerm.section(label, 1).section(QLatin1Char('\n'), 0, 0);
        return design::TekstNaLiczbe(after.section(QStringLiteral("    "), 0, 0));
    };
    const double sum = printed(QStringLiteral("Obciążenie od ciężaru gruntu [kPa]: ")) +
                       printed(QStringLiteral("Obciążenie od słupa wody [kPa]: ")) + printed(traffic);
    EXPECT_NEAR(printed(QStringLiteral("Obciążenie sumaryczne [kPa]: ")), sum, 0.011);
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

TEST_F(ReportInputsTest, PointRowsPrintAsTheyWereComputed)
{
    // Point 1 over gravel, point 2 over layered clay by a watercourse: the
    // layer editor holds one profile at a time, so a bore whose soil changes
    // along it is computed point by point.
    computeGravelPoint();
    press("But_DodajPobl");
    click("RB_CiekWodny");
    setText("LE_SredOtworuWiert", QStringLiteral("250"));
    enterLayer(0, 9, local("2,0"));
    enterLayer(1, 3, local("1,5"));
    enterLayer(2, 13, local("1,0"));
    setText("LE_OdlOdWejscia", local("40,0"));
    setText("LE_HwodyGrunt", local("2,0"));
    setText("LE_HCieku", local("1,5"));
    press("But_Szczel_Oblicz");
    ASSERT_EQ(grid().cell(13, 1), local("417,4"));
    ASSERT_EQ(grid().cell(13, 2), local("1042,3"));
    onlySections({"CB_Szczel"});

    // Then the borehole, the water column and a soil field change, and a
    // third point is computed from them; every row prints as the grid shows it.
    const std::vector<std::pair<const char*, const char*>> changes = {
        {"LE_SredOtworuWiert", "300"}, {"LE_HCieku", "3,0"}, {"LE_Kohezja_W1", "5,0"}};
    for (const auto& [field, value] : changes) {
        SCOPED_TRACE(field);
        setText(field, local(value));
        dialogs.clear();
        ASSERT_TRUE(builder().ZbudujRaport()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(printedPoints(), gridPoints());
    }
    press("But_DodajPobl");
    press("But_Szczel_Oblicz");
    ASSERT_NE(grid().cell(13, 3), grid().cell(13, 2));
    ASSERT_TRUE(builder().ZbudujRaport());
    const std::vector<QStringList> printed = printedPoints();
    EXPECT_EQ(printed, gridPoints());
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[1].last(), local("417,4"));
    EXPECT_EQ(printed[2].last(), local("1042,3"));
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

// The parameters tab: borehole and hydrokinetic friction, diameter change,
// jacket, factors, ballast and the method switch.

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "platform/numbers.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/picturebox.h"

#include <QRadioButton>

namespace {

class ParametersTest : public MainWindowTest {
protected:
    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }
    bool enabled(const char* name) const { return control<QWidget>(name)->isEnabled(); }

    // Focus then moves to Edit_WytrzNaRozc, so the edited field gets a focus-out and acts on its
    // text; the text is used exactly as given, with no locale rewriting.
    void enter(const char* name, const char* value)
    {
        auto* field = control<platform::Edit>(name);
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QString::fromUtf8(value));
        control<QWidget>("Edit_WytrzNaRozc")->setFocus(Qt::TabFocusReason);
    }

    // A choice made by the user in a drop-down list.
    void choose(const char* name, int index)
    {
        // Setting the index alone is a programmatic change, so activated is emitted by hand to
        // make the tab react as it would to a user's choice.
        auto* combo = control<platform::ComboBox>(name);
        combo->setItemIndex(index);
        Q_EMIT combo->activated(index);
    }

    // Tests run under the Polish comma locale unless a narrower override is in scope, as in the
    // friction test.
    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

// A borehole of 300 with a pressure of 70 gives a friction of 1.93, written with each locale's own
// separator.
TEST_F(ParametersTest, BoreholeAndPressureGiveTheHydrokineticFriction)
{
    for (const auto& [locale, friction, pressure] :
         {std::tuple{QLocale(QLocale::Polish, QLocale::Poland), "1,93", "70,0"},
          std::tuple{QLocale(QLocale::English), "1.93", "70.0"}}) {
        platform::LocaleOverride scope(locale);
        enter("LE_SredOtworuWiert", "300");
        EXPECT_EQ(text("TarcieodCH"), QString::fromUtf8(friction));
        EXPECT_EQ(text("LE_CisnHydroKinet"), QString::fromUtf8(pressure));
    }

    // Emptied borehole and pressure fields fall back to 210 and 70,0; 300,4 is shown as a whole
    // 300 and stored in metres as Do 0.3.
    enter("LE_SredOtworuWiert", "");
    EXPECT_EQ(text("LE_SredOtworuWiert"), QStringLiteral("210"));
    enter("LE_CisnHydroKinet", "");
    EXPECT_EQ(text("LE_CisnHydroKinet"), QStringLiteral("70,0"));

    enter("LE_SredOtworuWiert", "300,4");
    EXPECT_EQ(text("LE_SredOtworuWiert"), QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(window->design().instalacja.Do, 0.3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A borehole equal to the 140 pipe passes; a smaller one is refused with a message, replaced by
// 210 and stored as 0.21.
TEST_F(ParametersTest, BoreholeSmallerThanThePipeIsReplaced)
{
    enter("LE_SredOtworuWiert", "140");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "equal passes";
    enter("LE_SredOtworuWiert", "100");
    ASSERT_EQ(
        dialogs.messages(),
        QStringList{QStringLiteral("Średnica otworu wiertniczego nie może być mniejsza od średnicy rury!")});
    EXPECT_EQ(text("LE_SredOtworuWiert"), QStringLiteral("210"));
    EXPECT_DOUBLE_EQ(window->design().instalacja.Do, 0.21);
}

// Choosing a diameter resets the borehole to 210 and recomputes the cover: with an outer diameter
// of 0.14, layer 1 becomes Hr - 0.07, and every sublayer is zeroed and disabled along with its
// soil inputs.
TEST_F(ParametersTest, DiameterChoiceResetsBoreholeAndCoverLayers)
{
    enter("LE_SredOtworuWiert", "400");
    // Enabled by hand so the test can see the diameter choice disable it again.
    control<platform::Edit>("LE_Hg2_1")->setEnabled(true);
    choose("CombBox_Srednica", 0);
    EXPECT_EQ(text("LE_SredOtworuWiert"), QStringLiteral("210"));
    const auto& p = window->design().przykrycie;
    EXPECT_DOUBLE_EQ(p.DzEkspl, 0.14);
    EXPECT_DOUBLE_EQ(p.Hg1, p.Hr - 0.07);
    EXPECT_EQ(text("LE_Hg1"), platform::formatNumber(p.Hg1, QStringLiteral("0.00")));
    for (const char* layer : {"LE_Hg2_1", "LE_Hg2_2", "LE_Hg2_3"}) {
        EXPECT_EQ(text(layer), QStringLiteral("0,00"));
        EXPECT_FALSE(enabled(layer));
    }
    for (const char* soil : {"CB_RodzajGruntuW2_1", "L_RodzGruntW22", "CB_RodzajGruntuW2_3"})
        EXPECT_FALSE(enabled(soil)) << soil;
}

// The friction force shown belongs to the diameters and pressure on screen or
// is not shown: a borehole beyond the range of numbers gets the calculation's
// own message, a pressure that is no number a message naming it, and the
// force of the earlier values is emptied either way. A pipe chosen meanwhile
// still resets the cover layers.
TEST_F(ParametersTest, AFrictionForceThatCannotBeComputedIsNotShown)
{
    const QString overflow = QStringLiteral(
        "Siła tarcia od ciśnienia hydrokinetycznego: dane prowadzą do wartości spoza zakresu obliczeń "
        "(Przepełnienie zmiennoprzecinkowe). Sprawdź średnicę otworu wiertniczego i ciśnienie "
        "hydrokinetyczne.");
    ASSERT_FALSE(text("TarcieodCH").isEmpty());
    // Two hundred nines push the friction calculation out of range; the message says so and the
    // force of the earlier values is emptied.
    enter("LE_SredOtworuWiert", QByteArray(200, '9').constData());
    EXPECT_EQ(dialogs.messages(), QStringList{overflow});
    EXPECT_TRUE(text("TarcieodCH").isEmpty());

    // The bore-path recomputation then says where the force's input is missing.
    window->pageControl()->setCurrentIndex(2);
    EXPECT_EQ(text("LE_Traj_Status"),
              QStringLiteral("Siła instalacyjna: pole „Siła tarcia od ciśn. hydrokinet. [kN]” jest puste. "
                             "Sprawdź średnicę otworu wiertniczego i ciśnienie hydrokinetyczne."));
    EXPECT_TRUE(text("LE_SilaCiagn").isEmpty());
    window->pageControl()->setCurrentIndex(0);

    enter("LE_SredOtworuWiert", "300");
    EXPECT_EQ(text("TarcieodCH"), QStringLiteral("1,93"));
    dialogs.clear();
    // Both are set without leaving, so the pressure that is no number and the sublayer value are
    // first seen when the diameter choice triggers the recalculation.
    control<platform::Edit>("LE_CisnHydroKinet")->setText(QStringLiteral(","));
    control<platform::Edit>("LE_Hg2_1")->setText(QStringLiteral("1,00"));
    choose("CombBox_Srednica", 0);
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{QStringLiteral("Siła tarcia od ciśnienia hydrokinetycznego: pole „Ciśnienie "
                                   "hydrokinetyczne [kPa]” nie zawiera liczby („,”). Wpisz w nie liczbę.")});
    EXPECT_TRUE(text("TarcieodCH").isEmpty());
    EXPECT_EQ(text("LE_Hg2_1"), QStringLiteral("0,00")) << "the cover layers follow the new pipe";
}

TEST_F(ParametersTest, JacketInputsFollowTheConstruction)
{
    const char* jacket[] = {"Lab_RodzajPlaszcza", "Lab_GrubPlaszcza", "CombBox_RodzajPlaszcza",
                            "Edit_GrubPlaszcza"};
    // Construction type 3 enables the jacket inputs; type 1 disables them but keeps the thickness
    // typed in the meantime.
    choose("CombBox_Typ", 3);
    for (const char* name : jacket)
        EXPECT_TRUE(enabled(name)) << name;
    control<platform::Edit>("Edit_GrubPlaszcza")->setText(QStringLiteral("3,0"));
    choose("CombBox_Typ", 1);
    for (const char* name : jacket)
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_EQ(text("Edit_GrubPlaszcza"), QStringLiteral("3,0"));
}

TEST_F(ParametersTest, FactorsAndBallastFollowTheirChoices)
{
    // Each pipe temperature choice writes its fixed factor, and each load duration choice writes
    // its own.
    const std::pair<int, const char*> temperatures[] = {{0, "1,00"}, {1, "0,93"}, {2, "0,87"},
                                                        {3, "0,80"}, {4, "0,74"}, {5, "0,62"}};
    for (const auto& [index, factor] : temperatures) {
        choose("CombBox_TempRury", index);
        EXPECT_EQ(text("Edit_WspolTemp"), QString::fromUtf8(factor));
    }
    const std::pair<int, const char*> durations[] = {{0, "1,00"}, {1, "0,95"}, {2, "0,91"}};
    for (const auto& [index, factor] : durations) {
        choose("CombBox_CzasRozc", index);
        EXPECT_EQ(text("Edit_WspolCzasu"), QString::fromUtf8(factor));
    }
    // Ballast choice 1 enables the liquid choice and its label, and choice 0 disables the liquid
    // choice again.
    choose("CombBox_Balastowanie", 1);
    EXPECT_TRUE(enabled("CombBoxCieczBalast"));
    EXPECT_TRUE(enabled("Lab_CieczBalast"));
    choose("CombBox_Balastowanie", 0);
    EXPECT_FALSE(enabled("CombBoxCieczBalast"));
}

// RB_PRCI fills both straights with 12,0 and enables them and the fluid resistance, disables the
// terrain friction and extra length, and reloads the operational drawing, checked by its size;
// RB_ASTM zeroes and disables the straights and swaps the other two inputs, showing no message.
TEST_F(ParametersTest, MethodSwitchRewritesTheStraightsAndTheDrawing)
{
    control<QRadioButton>("RB_PRCI")->setChecked(true);
    for (const char* straight : {"LE_prostyL1", "LE_prostyL5"}) {
        EXPECT_EQ(text(straight), QStringLiteral("12,0"));
        EXPECT_TRUE(enabled(straight));
    }
    EXPECT_TRUE(enabled("LE_OporPluczki"));
    EXPECT_FALSE(enabled("LE_WspTarciaTerenu"));
    EXPECT_FALSE(enabled("LE_DodatkowaDlug"));
    EXPECT_EQ(control<platform::PictureBox>("ImgWybEkspl")->picture().size(), QSize(799, 239));

    control<QRadioButton>("RB_ASTM")->setChecked(true);
    for (const char* straight : {"LE_prostyL1", "LE_prostyL5"}) {
        EXPECT_EQ(text(straight), QStringLiteral("0,0"));
        EXPECT_FALSE(enabled(straight));
    }
    EXPECT_FALSE(enabled("LE_OporPluczki"));
    EXPECT_TRUE(enabled("LE_WspTarciaTerenu"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace

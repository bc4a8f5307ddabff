// The layer editor of the drilling-fluid tab: heights checked and kept, the
// captions, the soil fields filled from the table or opened for the user's
// own soil, under both decimal separators.

#include "drillingfluid_fixture.h"

namespace {

// The five numeric soil fields of layer 1, in the same order as the expected values in
// FirstLayerShowsItsSoil and the values of the own-soil test.
const char* const kLayer1Numbers[] = {"LE_CiezObj_W1", "LE_KatTarcia_W1", "LE_Kohezja_W1", "LE_ModulE_W1",
                                      "LE_Poisson_W1"};

class DrillingFluidLayersTest : public DrillingFluidTest {
protected:
    // Every name passed here is a labelled edit; the cast is not checked.
    bool readOnly(const char* name) const { return control<platform::LabeledEdit>(name)->isReadOnly(); }
    // Yields an empty name when nothing has focus, so a focus expectation fails cleanly instead of
    // dereferencing null.
    QString focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
};

// Pressing "Wprowadź" on the untouched tab gives one prompt and leaves layer 1 as it was. Its
// caption still reads 0,0 m, its name stays empty and H1 stays 0.
TEST_F(DrillingFluidLayersTest, EmptyHeightIsAskedFor)
{
    press("But_WprowadzG");
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Podaj wysokość warstwy gruntu!")});
    EXPECT_EQ(text("GB_OdcCA_W1"), QStringLiteral("WARSTWA 1  H1 = 0,0 m"));
    EXPECT_EQ(text("LE_NazwaG_W1"), QString());
    EXPECT_EQ(layers().H1, 0);
}

// 0,1 m over a 200 mm borehole only reaches its crown.
TEST_F(DrillingFluidLayersTest, FirstLayerAtTheBoreholeRadiusIsRefused)
{
    // A 200 mm diameter gives a 0,10 m radius, shown with two decimals in the locale's separator.
    // A 0,1 m height is only equal to it, so it is refused under both locales.
    for (const auto& [locale, radius] :
         {std::pair{commaLocale(), "0,10"}, std::pair{pointLocale(), "0.10"}}) {
        platform::LocaleOverride scope(locale);
        // Messages gather across presses; clearing them lets each locale's pass see only its own
        // refusal.
        dialogs.clear();
        // The diameter is typed before the layer is entered. Do of 0.2 after the refusal shows the
        // 200 mm were read in metres at the press itself.
        setText("LE_SredOtworuWiert", QStringLiteral("200"));
        enterLayer(0, 1, local("0,1"));
        EXPECT_EQ(dialogs.messages(),
                  QStringList{QStringLiteral(
                                  "Wysokość warstwy musi być większa od promienia otworu wiertniczego (%1 m)")
                                  .arg(QString::fromUtf8(radius))});
        EXPECT_EQ(layers().H1, 0);
        EXPECT_EQ(layers().GruntW1Nr, 0);
        EXPECT_EQ(text("GB_OdcCA_W1"), QStringLiteral("WARSTWA 1  H1 = 0,0 m"));
        EXPECT_EQ(text("LE_CiezObj_W1"), QString());
        // A refused first layer leaves the typed height in the field; a refused upper layer
        // instead puts its previous height back.
        EXPECT_EQ(text("LE_Hwarstwy"), local("0,1")) << "the typed height stays";
        EXPECT_DOUBLE_EQ(window->design().instalacja.Do, 0.2) << "the diameter is read afresh";
    }
}

TEST_F(DrillingFluidLayersTest, FirstLayerShowsItsSoil)
{
    // The second pass enters the same layer again under the point locale, overwriting the first
    // pass's entry.
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        enterLayer(0, 1, local("3,0"));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(text("GB_OdcCA_W1"), QStringLiteral("WARSTWA 1  H1 = ") + local("3,0 m"));
        EXPECT_EQ(text("LE_NazwaG_W1"), QStringLiteral("żwiry i pospółki ŚZ"));
        // With soil item 1 the fields show 19,0, 38,0, 0,0, 137,0 and 0,20. The layer stores soil
        // number 2, one above the item, and a divisor of 1.5.
        const QString values[] = {local("19,0"), local("38,0"), local("0,0"), local("137,0"), local("0,20")};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(text(kLayer1Numbers[i]), values[i]) << kLayer1Numbers[i];
            EXPECT_TRUE(readOnly(kLayer1Numbers[i]));
        }
        EXPECT_TRUE(readOnly("LE_NazwaG_W1"));
        EXPECT_EQ(text("LE_Hwarstwy"), local("3,0"));
        EXPECT_EQ(layers().H1, 3.0);
        EXPECT_EQ(layers().GruntW1Nr, 2);
        EXPECT_EQ(layers().DzielnikRpMax, 1.5);
    }
}

// Only the locale's separator is taken; a pasted height with the other one
// reaches the error box, which names the field and the separator to use, and
// changes nothing.
TEST_F(DrillingFluidLayersTest, HeightWithTheOtherSeparatorIsNoNumber)
{
    // Each locale gets the other separator: "3.5" under the comma locale, "3,5" under the point
    // locale.
    for (const auto& [locale, height] : {std::pair{commaLocale(), "3.5"}, std::pair{pointLocale(), "3,5"}}) {
        platform::LocaleOverride scope(locale);
        dialogs.clear();
        enterLayer(0, 1, QString::fromUtf8(height));
        // The count is asserted before shown[0] is indexed, so an empty list stops the pass
        // instead of reading past it.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, platform::ScriptedDialogs::Shown::Kind::ErrorBox);
        EXPECT_EQ(
            dialogs.shown[0].text,
            QStringLiteral("Krytyczne ciśnienie płuczki: pole „Wysokość warstwy [m]” nie zawiera liczby "
                           "(„%1”). Wpisz w nie liczbę (część dziesiętna po „%2”).")
                .arg(QString::fromUtf8(height), platform::decimalSeparator()));
        EXPECT_EQ(layers().H1, 0);
        EXPECT_EQ(text("GB_OdcCA_W1"), QStringLiteral("WARSTWA 1  H1 = 0,0 m"));
    }
}

TEST_F(DrillingFluidLayersTest, UpperLayerBeforeTheFirstIsRefused)
{
    // Layer index 1 is "2.1". It is refused while H1 is still 0; the field gets back the layer's
    // previous height, formatted as 0,0, and focus returns to it.
    enterLayer(1, 3, QStringLiteral("1,5"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral(
                  "Wysokość warstwy 1 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1.")});
    EXPECT_EQ(text("LE_Hwarstwy"), QStringLiteral("0,0")) << "the previous height, never entered";
    EXPECT_EQ(focused(), QStringLiteral("LE_Hwarstwy"));
    EXPECT_EQ(layers().H21, 0);
    EXPECT_EQ(text("GB_OdcCA_W2"), QStringLiteral("WARSTWA 2.1  H2.1 = 0,0 m"));
    EXPECT_EQ(text("LE_NazwaG_W2"), QString());
}

// A height of 0 switches a layer off; the layers above it then wait for it,
// and a refused entry puts the layer's previous height back.
TEST_F(DrillingFluidLayersTest, ZeroHeightSwitchesALayerOff)
{
    // Three layers of 2,0, 1,5 and 1,0 m. Soil item 13 fills layer 2.2 with its name and a unit
    // weight of 19,0.
    enterLayer(0, 9, QStringLiteral("2,0"));
    enterLayer(1, 3, QStringLiteral("1,5"));
    enterLayer(2, 13, QStringLiteral("1,0"));
    ASSERT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(text("GB_OdcCA_W3"), QStringLiteral("WARSTWA 2.2  H2.2 = 1,0 m"));
    EXPECT_EQ(text("LE_NazwaG_W3"), QStringLiteral("gliny nieskonsolidowane PZ"));
    EXPECT_EQ(text("LE_CiezObj_W3"), QStringLiteral("19,0"));

    // A zero height is accepted without a message. It resets only layer 2.1's caption; H22 keeps
    // its 1,0.
    enterLayer(1, 3, QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(text("GB_OdcCA_W2"), QStringLiteral("WARSTWA 2.1  H2.1 = 0,0 m"));
    EXPECT_EQ(layers().H22, 1.0) << "the upper layers stay";

    // Layer 2.2 is refused now that 2.1 is zero. Its previous 1,0 goes back into the field and
    // stays in H22 and PoprzedniaWys, although 2,5 was typed.
    enterLayer(2, 13, QStringLiteral("2,5"));
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{QStringLiteral(
            "Wysokość warstwy 1 i 2 musi być większa od 0! Najpierw wprowadź wysokość warstwy 1 i 2.")});
    EXPECT_EQ(text("LE_Hwarstwy"), QStringLiteral("1,0"));
    EXPECT_EQ(layers().H22, 1.0);
    EXPECT_EQ(layers().PoprzedniaWys, 1.0);
    EXPECT_EQ(text("GB_OdcCA_W3"), QStringLiteral("WARSTWA 2.2  H2.2 = 1,0 m"));

    dialogs.clear();
    // Layer index 3 ("2.3") is refused with a message naming three layers. Its soil item 0 never
    // reaches the design.
    enterLayer(3, 0, QStringLiteral("1"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Wysokość warstw 1, 2 i 3 musi być większa od 0! "
                                         "Najpierw wprowadź wysokość warstwy 1, 2 i 3.")});
    // Layer 1's item 9 set the divisor to 2.0 and the soil number to 10. Refused and accepted
    // entries on upper layers left both untouched.
    EXPECT_EQ(layers().DzielnikRpMax, 2.0) << "upper soils never change the divisor";
    EXPECT_EQ(layers().GruntW1Nr, 10);
}

TEST_F(DrillingFluidLayersTest, ChoosingALayerShowsItsHeight)
{
    // 3,25 is stored, but choosing layer 0 shows it with one decimal as 3,3. Layers 2 and 3 were
    // never entered and show 0,0.
    enterLayer(0, 1, QStringLiteral("3,25"));
    enterLayer(1, 1, QStringLiteral("1,5"));
    const std::pair<int, const char*> shown[] = {{0, "3,3"}, {1, "1,5"}, {2, "0,0"}, {3, "0,0"}};
    // The heights are reformatted on each choice, so under the point locale the same values come
    // back with a point.
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        for (const auto& [layer, height] : shown) {
            choose("CB_WarstGruntu", layer);
            EXPECT_EQ(text("LE_Hwarstwy"), local(height)) << layer;
        }
    }
}

TEST_F(DrillingFluidLayersTest, OwnSoilOpensTheFieldsAndATabledSoilClosesThem)
{
    // The own-soil item empties layer 1's numbers and opens them and the name field for typing,
    // and moves focus to the name. It stores soil number 22 and a divisor of 2.0.
    enterLayer(0, design::GruntInne, QStringLiteral("3"));
    EXPECT_EQ(text("LE_NazwaG_W1"), QStringLiteral("Wprowadź dane gruntu"));
    EXPECT_EQ(focused(), QStringLiteral("LE_NazwaG_W1"));
    EXPECT_FALSE(readOnly("LE_NazwaG_W1"));
    for (const char* name : kLayer1Numbers) {
        EXPECT_EQ(text(name), QString()) << name;
        EXPECT_FALSE(readOnly(name)) << name;
    }
    EXPECT_EQ(layers().DzielnikRpMax, 2.0);
    EXPECT_EQ(layers().GruntW1Nr, 22);

    // The fields now take typing.
    QTest::keyClicks(control<QWidget>("LE_CiezObj_W1"), "21,5");
    EXPECT_EQ(text("LE_CiezObj_W1"), QStringLiteral("21,5"));

    enterLayer(1, design::GruntInne, QStringLiteral("1"));
    EXPECT_EQ(text("LE_NazwaG_W2"), QStringLiteral("Wprowadź dane gruntu"));
    EXPECT_EQ(focused(), QStringLiteral("LE_NazwaG_W2"));
    EXPECT_FALSE(readOnly("LE_CiezObj_W2"));

    // A tabled soil on layer 1 refills and closes only layer 1's fields; layer 2.1 stays open. The
    // divisor returns to 1.5 for item 8.
    enterLayer(0, 8, QStringLiteral("3"));
    EXPECT_EQ(text("LE_NazwaG_W1"), QStringLiteral("piaski drobne i pylaste Z"));
    EXPECT_EQ(text("LE_ModulE_W1"), QStringLiteral("84,0"));
    EXPECT_TRUE(readOnly("LE_NazwaG_W1"));
    for (const char* name : kLayer1Numbers)
        EXPECT_TRUE(readOnly(name)) << name;
    EXPECT_FALSE(readOnly("LE_CiezObj_W2")) << "another layer's fields stay open";
    EXPECT_EQ(layers().DzielnikRpMax, 1.5);
}

TEST_F(DrillingFluidLayersTest, ChoosingASoilAloneChangesNothing)
{
    enterLayer(0, 1, QStringLiteral("3"));
    // Choosing a soil without pressing "Wprowadź" changes neither the shown fields nor the stored
    // soil number and divisor.
    choose("CB_RodzajGruntuTyp", 12);
    EXPECT_EQ(text("LE_NazwaG_W1"), QStringLiteral("żwiry i pospółki ŚZ"));
    EXPECT_EQ(text("LE_KatTarcia_W1"), QStringLiteral("38,0"));
    EXPECT_EQ(layers().DzielnikRpMax, 1.5);
    EXPECT_EQ(layers().GruntW1Nr, 2);
}

} // namespace

namespace {

// A negative height, which can reach the field by paste, describes no layer:
// refused with its own message like the other refused upper layers.
TEST_F(DrillingFluidLayersTest, NegativeUpperLayerIsRefused)
{
    enterLayer(0, 1, QStringLiteral("3"));
    enterLayer(1, 3, QStringLiteral("1,5"));
    // After 2.1 holds 1,5, a typed -1 is refused with its own message. The field gets 1,5 back and
    // focus, and H21 and the caption keep 1,5.
    enterLayer(1, 3, QStringLiteral("-1"));
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Wysokość warstwy nie może być ujemna!")});
    EXPECT_EQ(text("LE_Hwarstwy"), QStringLiteral("1,5")) << "the previous height";
    EXPECT_EQ(focused(), QStringLiteral("LE_Hwarstwy"));
    EXPECT_EQ(layers().H21, 1.5);
    EXPECT_EQ(text("GB_OdcCA_W2"), QStringLiteral("WARSTWA 2.1  H2.1 = 1,5 m"));
}

} // namespace

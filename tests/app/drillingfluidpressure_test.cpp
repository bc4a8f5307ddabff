// The critical drilling-fluid pressure through the window: the point inputs,
// the worked examples in the grid under both separators, the errors that
// leave a row as it was, and the adding and removing of points.

#include "drillingfluid_fixture.h"

namespace {

// Adds two worked examples on top of the fixture, a way to type an own soil into layer 1, and
// checks of the point list that chooses the grid row.
class DrillingFluidPressureTest : public DrillingFluidTest {
public:
    // Gravel of medium density 3,0 m high over a 210 mm borehole, groundwater
    // 1,0 m deep, no watercourse; 12,5 m from the entry.
    void gravelExample() const
    {
        // The diameter has no decimal part, so the same text serves both locales.
        setText("LE_SredOtworuWiert", QStringLiteral("210"));
        enterLayer(0, 1, local("3,0"));
        setText("LE_OdlOdWejscia", local("12,5"));
        setText("LE_HwodyGrunt", local("1,0"));
    }
    // Grid cells 1 to 13 of a point row for the gravel example. First come the inputs (distance,
    // layer height, groundwater, diameter, soil name and the five soil values), then the three
    // results. Each cell is passed through local so the row matches under either locale.
    QStringList gravelRow() const
    {
        QStringList cells;
        for (const char* cell : {"12,5", "3,0", "1,0", "210", "żwiry i pospółki ŚZ", "19,0", "38,0", "0,0",
                                 "137,0", "0,20", "27,1", "1,93", "417,4"})
            cells << local(cell);
        return cells;
    }

    // Consolidated semi-compact clay 2,0 m, coarse loose sand 1,5 m and
    // unconsolidated semi-compact clay 1,0 m over a 250 mm borehole,
    // groundwater 2,0 m deep.
    void clayExample() const
    {
        // The layers total 2,0 + 1,5 + 1,0 = 4,5 m, which column 2 of the row shows. The 250 mm
        // bore gives the 0,125 m radius taken off layer 1's cover.
        setText("LE_SredOtworuWiert", QStringLiteral("250"));
        enterLayer(0, 9, local("2,0"));
        enterLayer(1, 3, local("1,5"));
        enterLayer(2, 13, local("1,0"));
        setText("LE_OdlOdWejscia", QStringLiteral("40"));
        setText("LE_HwodyGrunt", local("2,0"));
    }

    // Values go into the five layer-1 fields in order. With fewer than five, the remaining fields
    // keep their text.
    void typeOwnSoil(std::initializer_list<const char*> values) const
    {
        const char* fields[] = {"LE_CiezObj_W1", "LE_KatTarcia_W1", "LE_Kohezja_W1", "LE_ModulE_W1",
                                "LE_Poisson_W1"};
        int i = 0;
        for (const char* value : values)
            setText(fields[i++], local(value));
    }

    int points() const { return control<platform::ComboBox>("CB_PunktObl")->count(); }
    // One-based, matching the numbers shown in the list and in grid column 0.
    int chosenPoint() const { return control<platform::ComboBox>("CB_PunktObl")->currentIndex() + 1; }
    // The grid and the design's row count are each count + 1. Row 0 is the header and rows 1 to
    // count are the points, so with 20 points both are 21. The last point is expected to be
    // chosen.
    void expectPointList(int count) const
    {
        auto* list = control<platform::ComboBox>("CB_PunktObl");
        QStringList expected;
        for (int n = 1; n <= count; ++n)
            expected << QString::number(n);
        EXPECT_EQ(itemsOf(*list), expected);
        EXPECT_EQ(list->currentIndex(), count - 1) << "the last point is chosen";
        EXPECT_EQ(window->design().LiczbaWierszy, count + 1);
        EXPECT_EQ(grid().rowCount(), count + 1);
    }
};

// Each press still lacks one input, so the three prompts come in order: layers, distance, then
// groundwater. Row 1 stays thirteen empty cells and no cover is computed.
TEST_F(DrillingFluidPressureTest, MissingInputsAreAskedForFirst)
{
    const QStringList asked = {
        QStringLiteral("Wprowadź poprawne dane warstw gruntu!"),
        QStringLiteral("Wprowadź odległość punktu obliczeniowego od punktu wejścia!"),
        QStringLiteral("Wprowadź zagłębienie wody gruntowej w punkcie obliczeniowym!"),
    };
    press("But_Szczel_Oblicz");
    enterLayer(0, 1, QStringLiteral("3"));
    press("But_Szczel_Oblicz");
    setText("LE_OdlOdWejscia", QStringLiteral("10"));
    press("But_Szczel_Oblicz");
    EXPECT_EQ(dialogs.messages(), asked);
    EXPECT_EQ(row(1), QStringList(13, QString()));
    EXPECT_EQ(window->design().przykrycie.Hg1, 0) << "nothing computed";
}

TEST_F(DrillingFluidPressureTest, GravelExample)
{
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        gravelExample();
        press("But_Szczel_Oblicz");
        // On failure the unexpected messages are printed joined by newlines.
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('\n').toStdString();
        EXPECT_EQ(row(1), gravelRow());
        // Column 0 holds the point's number, not a computed value.
        EXPECT_EQ(grid().cell(0, 1), QStringLiteral("1"));
    }
}

// The cover layers of the report take this tab's thicknesses above the crown.
TEST_F(DrillingFluidPressureTest, LayeredClayExample)
{
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        clayExample();
        // The watercourse field is disabled, so "abc" in it raises no error; only an enabled field
        // is read.
        setText("LE_HCieku", QStringLiteral("abc")); // disabled: not read
        press("But_Szczel_Oblicz");
        EXPECT_TRUE(dialogs.messages().isEmpty());
        // Column 2 shows the total height of the three layers: 4,5 m.
        EXPECT_EQ(grid().cell(2, 1), local("4,5"));
        EXPECT_EQ(grid().cell(11, 1), local("50,8"));
        EXPECT_EQ(grid().cell(12, 1), local("2,19"));
        EXPECT_EQ(grid().cell(13, 1), local("976,2"));
        EXPECT_EQ(grid().cell(5, 1), QStringLiteral("gliny skonsolid. PZ"));
        const auto& p = window->design().przykrycie;
        // Layer 1's cover above the crown is its height minus the bore radius: 2,0 − 0,125 = 1,875
        // m. The upper layers keep their full 1,5 and 1,0.
        EXPECT_DOUBLE_EQ(p.Hg1, 1.875);
        EXPECT_EQ(p.Hg21, 1.5);
        EXPECT_EQ(p.Hg22, 1.0);
        EXPECT_EQ(p.Hg23, 0);

        auto* watercourse = control<platform::LabeledEdit>("LE_HCieku");
        // Enabled and set to 1,5 m, the watercourse is read and raises the result in column 13
        // from 976,2 to 1042,3.
        watercourse->setEnabled(true);
        watercourse->setText(local("1,5"));
        press("But_Szczel_Oblicz");
        EXPECT_EQ(grid().cell(13, 1), local("1042,3"));
        // Disabled again, so the next locale's pass starts as the first one did.
        watercourse->setEnabled(false);
    }
}

// The depth is cut to the crown for the calculation but shown as typed.
TEST_F(DrillingFluidPressureTest, GroundwaterBelowTheCrownCountsAtTheCrown)
{
    gravelExample();
    // 2,895 m is the 3,0 m layer minus the 0,105 m radius of the 210 mm bore, exactly the crown
    // depth.
    setText("LE_HwodyGrunt", QStringLiteral("2,895"));
    press("But_Szczel_Oblicz");
    QStringList atCrown = row(1);
    setText("LE_HwodyGrunt", QStringLiteral("9"));
    press("But_Szczel_Oblicz");
    EXPECT_EQ(grid().cell(3, 1), QStringLiteral("9"));
    // A 9 m depth gives the same row as the crown depth except column 3, which shows the text as
    // typed.
    atCrown[2] = QStringLiteral("9");
    EXPECT_EQ(row(1), atCrown);
    EXPECT_NE(grid().cell(13, 1), QStringLiteral("417,4"));
}

TEST_F(DrillingFluidPressureTest, UpperLayerWithoutHeightIsNotRead)
{
    gravelExample();
    // Layer 2.1 has height 0, so its emptied unit weight is never read and the row equals the
    // plain gravel row.
    enterLayer(1, 3, QStringLiteral("0"));
    setText("LE_CiezObj_W2", QString());
    press("But_Szczel_Oblicz");
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(row(1), gravelRow());
}

// The grid shows the modulus as entered, not the shear modulus; the user's
// own soil shows the empty short name, not the typed name.
TEST_F(DrillingFluidPressureTest, SoilColumnsOfTheRow)
{
    gravelExample();
    enterLayer(0, 8, QStringLiteral("3"));
    press("But_Szczel_Oblicz");
    // Item 8 puts its short name in column 5 and its modulus of 84,0 in column 9, as shown in the
    // layer's field.
    EXPECT_EQ(grid().cell(9, 1), QStringLiteral("84,0"));
    EXPECT_EQ(grid().cell(5, 1), QStringLiteral("piaski dr. i pyl. Z"));

    enterLayer(0, design::GruntInne, QStringLiteral("3"));
    setText("LE_NazwaG_W1", QStringLiteral("piasek z budowy"));
    // Typed values come back in fixed formats: 5 as 5,0, 40 as 40,0, 0,3 as 0,30. Column 5 stays
    // empty for the own soil despite its typed name.
    typeOwnSoil({"18,2", "30", "5", "40", "0,3"});
    press("But_Szczel_Oblicz");
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(grid().cell(5, 1), QString());
    EXPECT_EQ(grid().cell(6, 1), QStringLiteral("18,2"));
    EXPECT_EQ(grid().cell(8, 1), QStringLiteral("5,0"));
    EXPECT_EQ(grid().cell(9, 1), QStringLiteral("40,0"));
    EXPECT_EQ(grid().cell(10, 1), QStringLiteral("0,30"));
}

// Whatever makes the calculation impossible, the user gets one message and
// the row keeps the last result; nothing shows inf or nan.
TEST_F(DrillingFluidPressureTest, ErrorsLeaveTheRowAsItWas)
{
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas below capture nothing, so each converts to one.
        void (*spoil)(const DrillingFluidPressureTest&);
    };
    const Case cases[] = {
        {"unit weight with the other separator",
         [](const DrillingFluidPressureTest& t) {
             // Uses the separator the current locale does not use, so the text is no number under
             // either locale.
             t.setText("LE_CiezObj_W1", platform::decimalSeparator() == QLatin1Char(',') ? "19.0" : "19,0");
         }},
        {"groundwater depth no number",
         [](const DrillingFluidPressureTest& t) { t.setText("LE_HwodyGrunt", "1a"); }},
        {"borehole diameter no number",
         [](const DrillingFluidPressureTest& t) { t.setText("LE_SredOtworuWiert", ""); }},
        {"modulus 0", [](const DrillingFluidPressureTest& t) { t.setText("LE_ModulE_W1", "0"); }},
        {"unit weight beyond doubles",
         [](const DrillingFluidPressureTest& t) { t.setText("LE_CiezObj_W1", "1" + QString(400, '0')); }},
        {"overburden beyond doubles",
         [](const DrillingFluidPressureTest& t) { t.setText("LE_CiezObj_W1", "1" + QString(308, '0')); }},
        {"own soil left empty",
         [](const DrillingFluidPressureTest& t) { t.enterLayer(0, design::GruntInne, local("3,0")); }},
        {"own soil without friction",
         [](const DrillingFluidPressureTest& t) {
             t.enterLayer(0, design::GruntInne, local("3,0"));
             t.typeOwnSoil({"19", "0", "10", "50", "0,3"});
         }},
    };
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Rerunning the example resets whatever the previous case spoiled, including a layer 1
            // switched to own soil.
            gravelExample();
            press("But_Szczel_Oblicz");
            // The row must hold the good result before spoiling, so an unchanged row afterwards
            // proves the failure wrote nothing to it.
            ASSERT_EQ(row(1), gravelRow());
            dialogs.clear();
            c.spoil(*this);
            press("But_Szczel_Oblicz");
            // Every case, whatever its cause, yields the same single message.
            EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Wprowadź poprawne dane!")});
            EXPECT_EQ(row(1), gravelRow());
            dialogs.clear();
        }
    }
}

// What the calculation wrote before it failed stays written.
TEST_F(DrillingFluidPressureTest, DiameterAndCoverLayersOfAFailedRunStay)
{
    gravelExample();
    setText("LE_SredOtworuWiert", QStringLiteral("250"));
    setText("LE_CiezObj_W1", QStringLiteral("x"));
    press("But_Szczel_Oblicz");
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Wprowadź poprawne dane!")});
    // A failed run still stores what it read before failing. The diameter becomes 0,25 m and layer
    // 1's cover 3,0 − 0,125 = 2,875 m.
    EXPECT_DOUBLE_EQ(window->design().instalacja.Do, 0.25);
    EXPECT_DOUBLE_EQ(window->design().przykrycie.Hg1, 2.875);
}

TEST_F(DrillingFluidPressureTest, ResultGoesToTheChosenPoint)
{
    gravelExample();
    // Two additions make three points; choosing index 1 selects point 2 before the calculation.
    press("But_DodajPobl");
    press("But_DodajPobl");
    choose("CB_PunktObl", 1);
    press("But_Szczel_Oblicz");
    EXPECT_EQ(row(2), gravelRow());
    EXPECT_EQ(row(1), QStringList(13, QString()));
    EXPECT_EQ(row(3), QStringList(13, QString()));
    EXPECT_EQ(grid().cell(0, 2), QStringLiteral("2"));
}

TEST_F(DrillingFluidPressureTest, PointsAreAddedUpToTwenty)
{
    for (int count = 2; count <= 20; ++count) {
        press("But_DodajPobl");
        SCOPED_TRACE(count);
        expectPointList(count);
        EXPECT_EQ(grid().cell(0, count), QString::number(count));
        // The grid is 547 wide for up to 8 points and 565 from 9 on.
        EXPECT_EQ(grid().width(), count >= 9 ? 565 : 547);
    }
    // A 21st addition is refused with a message and leaves the list, rows and width as for 20.
    press("But_DodajPobl");
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Maksymalna ilość wierszy to 20!")});
    expectPointList(20);
    EXPECT_EQ(grid().width(), 565);
}

TEST_F(DrillingFluidPressureTest, RemovingDropsTheLastPoint)
{
    gravelExample();
    for (int i = 0; i < 9; ++i)
        press("But_DodajPobl");
    press("But_Szczel_Oblicz");
    ASSERT_EQ(row(10), gravelRow());
    // Point 3 is chosen, yet removal drops the last point, so the computed row 10 goes.
    choose("CB_PunktObl", 2);
    press("But_UsunPobl");
    expectPointList(9);
    EXPECT_EQ(grid().width(), 565);
    press("But_DodajPobl");
    // The re-added point 10 is empty, so a removed row's results do not come back.
    EXPECT_EQ(row(10), QStringList(13, QString())) << "a new point starts empty";
    press("But_UsunPobl");
    press("But_UsunPobl");
    expectPointList(8);
    EXPECT_EQ(grid().width(), 547);
    // Eight removals from 8 points stop at one point without any message.
    for (int i = 0; i < 8; ++i)
        press("But_UsunPobl");
    expectPointList(1);
    EXPECT_EQ(grid().cell(0, 1), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace

namespace {

// A borehole widened after layer 1 was entered (a new pipe rewrites it) can
// leave the crown above layer 1: the calculation refuses with the layer
// editor's own message and writes nothing, rather than computing with a
// negative cover.
TEST_F(DrillingFluidPressureTest, ACoverThatNoLongerCoversTheBoreIsRefused)
{
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> layers; // soil item and height
        const char* borehole;
        const char* radius;
    } cases[] = {
        {"gravel 0,3 m, borehole 1000 mm", {{1, "0,3"}}, "1000", "0,50"},
        {"clay 0,5 m over sand 3,0 m, borehole 1200 mm", {{9, "0,5"}, {3, "3,0"}}, "1200", "0,60"},
    };
    for (const QLocale& locale : {commaLocale(), pointLocale()}) {
        platform::LocaleOverride scope(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Each pass starts from a 300 mm bore, whose 0,15 m radius lets the layer editor
            // accept 0,3 m and 0,5 m.
            setText("LE_SredOtworuWiert", QStringLiteral("300"));
            int layer = 0;
            for (const auto& [soil, height] : c.layers)
                enterLayer(layer++, soil, local(height));
            ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('\n').toStdString();
            setText("LE_OdlOdWejscia", QStringLiteral("10"));
            setText("LE_HwodyGrunt", QStringLiteral("1"));
            // Widening the bore afterwards gives radii of 0,50 and 0,60 m, each above layer 1's
            // height, so the crown lies above layer 1.
            setText("LE_SredOtworuWiert", QString::fromUtf8(c.borehole));
            // Read after the new diameter is typed but before the press, so any write by the
            // refused calculation would show as a change.
            const double Do = window->design().instalacja.Do;
            const double Hg1 = window->design().przykrycie.Hg1;
            press("But_Szczel_Oblicz");
            // The message is the layer editor's, naming the new radius in the current locale.
            EXPECT_EQ(dialogs.messages(),
                      QStringList{QStringLiteral("Wysokość warstwy musi być większa od promienia otworu "
                                                 "wiertniczego (%1 m)")
                                      .arg(local(c.radius))});
            EXPECT_EQ(row(1), QStringList(13, QString()));
            EXPECT_EQ(window->design().instalacja.Do, Do) << "nothing written";
            EXPECT_EQ(window->design().przykrycie.Hg1, Hg1);
            dialogs.clear();
        }
    }
}

} // namespace

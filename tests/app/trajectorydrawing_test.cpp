// The drawing of the bore path, the track-bar readout and the obstacle
// buttons through the window: the layout follows the window, the cursor keeps
// its distance across a redraw, obstacles are added, found, stepped through
// and deleted, and a path that cannot be drawn is reported, not drawn.

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "design/odczytsuwaka.h"
#include "design/trajektoria.h"
#include "design/ukladrysunku.h"
#include "platform/numbers.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/trackbar.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace {

using platform::colors::fromBgr;

// pixel() returns ARGB values, so the colours are masked to RGB in the same way; fromBgr takes the
// value with blue in the high byte.
const QRgb zielony = fromBgr(0x008000) & 0xFFFFFF;
const QRgb czerwony = fromBgr(0x0000FF) & 0xFFFFFF;
const QRgb bialy = 0xFFFFFF;

// Fixture for the drawing: shows page index 2 and processes pending events, so the tests measure
// and read a picture that has already been laid out and painted.
class DrawingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->pageControl()->setCurrentIndex(2);
        QApplication::processEvents();
    }

    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    platform::TrackBar* track() const { return control<platform::TrackBar>("TrackBar1"); }
    platform::PictureBox* image() const { return control<platform::PictureBox>("Image1"); }
    platform::PictureBox* cursorLine() const { return control<platform::PictureBox>("Image_Kreska"); }
    // Built from the current path and layout on each call; tests call it again after a change to
    // get the new columns and rows.
    design::UkladWspolrzednych coordinates() const
    {
        return design::UkladWspolrzednych(window->design().trajektoria, window->design().uklad);
    }
    QRgb pixel(int x, int y) const { return image()->picture().pixel(x, y) & 0xFFFFFF; }

    // Types a text into a field and leaves it, as the user does.
    void enter(const char* name, const char* value)
    {
        auto* field = control<platform::Edit>(name);
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QString::fromUtf8(value));
        control<QWidget>("LE_Traj_Status")->setFocus(Qt::TabFocusReason);
    }

    // Clicks a button of the group, which takes the focus as a click does.
    void press(const char* name)
    {
        auto* button = control<QPushButton>(name);
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    }

    // Focus moves to the track bar; this is the leave that press() prepares.
    void leaveButton() { track()->setFocus(Qt::MouseFocusReason); }

    // Distance and depth are entered in that order, and the button then stores the obstacle from
    // both fields.
    void addObstacle(const char* distance, const char* depth)
    {
        enter("LE_WprowOdlegPrzesz", distance);
        enter("LE_ZaglPrzesz", depth);
        press("B_WprowadzPrzeszk");
    }

    void resizeWindow(int width, int height)
    {
        // Resize events and the redraw they cause are delivered only when events are processed, so
        // the tests see the new layout after this call.
        window->resize(width, height);
        QApplication::processEvents();
    }

    platform::LocaleOverride comma{QLocale(QLocale::Polish, QLocale::Poland)};
};

TEST_F(DrawingTest, LayoutFollowsTheWindowAndLeavesRoomForTheScrollBar)
{
    for (const QSize size : {QSize(1230, 694), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(size.width(), size.height());
        // Each depth comes with its own alfa (15 for 6, 35 for 100).
        for (const char* depth : {"6", "100"}) { // the second is taller than the box
            SCOPED_TRACE(depth);
            enter("LE_Traj_alfa", depth[0] == '6' ? "15" : "35");
            enter("LE_Traj_Hwe", depth);
            QApplication::processEvents();
            const design::UkladRysunku& u = window->design().uklad;
            const QSize client = window->centralWidget()->size();
            auto* box = control<QScrollArea>("ScrollBox1");
            // The box leaves 12 pixels of width and 350 of height of the client area to the other
            // controls. The picture is 5 narrower than the viewport, so the vertical bar shows
            // only when the picture is taller than the box.
            EXPECT_EQ(box->size(), QSize(client.width() - 12, client.height() - 350));
            EXPECT_EQ(image()->width(), box->viewport()->width() - 5);
            EXPECT_EQ(box->verticalScrollBar()->isVisible(), image()->height() > box->height());
            EXPECT_EQ(u.SzerRysunku, image()->width());
            // Every size is derived from the picture width: the track range is SzerRysunku − 84,
            // the bar's own width is SzerRysunku − 61, and Skala spreads SzerRysunku − 144 pixels
            // over L2 + L1 + L4 + L5.
            EXPECT_EQ(u.ZakresSuwaka, u.SzerRysunku - 84);
            EXPECT_EQ(track()->max(), u.ZakresSuwaka);
            EXPECT_EQ(track()->width(), u.SzerRysunku - 61);
            const auto& t = window->design().trajektoria;
            EXPECT_DOUBLE_EQ(u.Skala, (u.SzerRysunku - 144) / (t.L2 + t.L1 + t.L4 + t.L5));
            // The height comes from a scale taken over client width − 9, not from the final Skala.
            const double rough = design::ObliczSkale(client.width() - 9, t, u).Skala;
            EXPECT_EQ(image()->height(), design::WysokoscRysunku(rough, t, u));
            EXPECT_EQ(image()->picture().size(), image()->size());
            // At x 5 the entry row holds a pixel of zielony, which shows the picture was drawn at
            // this size.
            EXPECT_EQ(pixel(5, coordinates().yWejscie), zielony);
        }
    }
}

// Counts the paint events one widget receives.
class Paints : public QObject {
public:
    // The QObject parent is the watched widget, and the filter is installed at once, so counting
    // starts from construction.
    explicit Paints(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false lets every event through; the filter only counts.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A redraw at the same size draws over the bitmap the picture has, filled
// once; the picture paints every pixel of its control, so the repaint that
// shows it paints nothing beneath it.
TEST_F(DrawingTest, ARedrawAtTheSameSizeDrawsOverThePictureAndRepaintsOnlyThePicture)
{
    // The bitmap's address before the redraw; the same address afterwards shows that the bitmap
    // was drawn over, not allocated again.
    const uchar* const bits = image()->canvas().image().constBits();
    const Paints picture(image());
    // drawingArea is the widget under the picture; zero paints there means the picture covered all
    // of its own area.
    const Paints beneath(control<QWidget>("drawingArea"));
    enter("LE_Traj_L", "250");
    QApplication::processEvents();
    EXPECT_EQ(image()->canvas().image().constBits(), bits);
    EXPECT_GE(picture.count, 1);
    EXPECT_EQ(beneath.count, 0);
    EXPECT_EQ(pixel(5, coordinates().yWejscie), zielony);
    // The top-right corner keeps bialy: the redraw filled the bitmap and did not leave old drawing
    // outside the path.
    EXPECT_EQ(pixel(image()->width() - 1, 0), bialy);
}

TEST_F(DrawingTest, AtStartTheReadoutShowsFWithTheZeroElement)
{
    // A new window holds one obstacle, the zero element at F, and the readout starts at distance
    // 0.
    EXPECT_EQ(caption("L_OdlgOpis"), design::OpisOdcinkaL5L4);
    EXPECT_EQ(text("E_odlgPokaz"), QStringLiteral("0,0"));
    EXPECT_EQ(text("E_ZaglOsiPrzew"), QStringLiteral("0,0"));
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("0,0"));
    EXPECT_EQ(window->design().przeszkody.lista.size(), 1u);
    const auto w = coordinates();
    // The zero element's cross is at column 42, 3 rows below the entry row. The cursor line sits
    // at x 40, so track position P maps to x 40 + P.
    EXPECT_EQ(pixel(42, w.yWejscie + 3), czerwony) << "the zero element's cross at F";
    EXPECT_EQ(cursorLine()->x(), 40);
    EXPECT_EQ(cursorLine()->y(), image()->y() + w.yWejscie);
    EXPECT_TRUE(cursorLine()->isVisible());
}

// The ground row is at 6,0 with L 200, so L2 = L4 = 45,3 and DC runs from 45,3 to 200 − 45,3 =
// 154,7 from either end.
TEST_F(DrawingTest, MovingTheCursorReadsThePath)
{
    const auto w = coordinates();
    const int Z = window->design().uklad.ZakresSuwaka;
    const double s = window->design().uklad.Skala;
    struct Case {
        int P;
        const QString* opis;
        // At the columns b and d the distance is the arc's end within one pixel: the test allows
        // 1/Skala m plus 0.05 for rounding to one decimal.
        const char* odleglosc; // nullptr: the column's own distance, D or C within a pixel
        const char* glebokosc;
        const QString* opisOsi;
    };
    // b is the last column of the entry arc, b + 1 the first of DC measured from F, c + 1 DC
    // measured from A, d the exit arc, and Z the last column, which reads 0,0 at the exit.
    const Case cases[] = {
        {w.b, &design::OpisOdcinkaL5L4, nullptr, "6,0", &design::OpisOsiOdWejscia},
        {w.b + 1, &design::OpisOdcinkaL3OdF, "45,3 - 154,7", "6,0", &design::OpisOsiOdWejscia},
        {w.c + 1, &design::OpisOdcinkaL3OdA, "45,3 - 154,7", "6,0", &design::OpisOsiOdWyjscia},
        {w.d, &design::OpisOdcinkaL1L2, nullptr, "6,0", &design::OpisOsiOdWyjscia},
        {Z, &design::OpisOdcinkaL1L2, "0,0", "0,0", &design::OpisOsiOdWyjscia},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        track()->setPosition(c.P);
        EXPECT_EQ(caption("L_OdlgOpis"), *c.opis);
        if (c.odleglosc) {
            EXPECT_EQ(text("E_odlgPokaz"), QString::fromUtf8(c.odleglosc));
        } else {
            EXPECT_NEAR(platform::parseNumber(text("E_odlgPokaz")), 45.315, 1 / s + 0.05);
        }
        EXPECT_EQ(text("E_ZaglOsiPrzew"), QString::fromUtf8(c.glebokosc));
        EXPECT_EQ(caption("L_ZaglPrzew"), *c.opisOsi);
        EXPECT_EQ(cursorLine()->x(), 40 + c.P);
    }
}

TEST_F(DrawingTest, CursorKeepsItsDistanceAcrossARedraw)
{
    // Position 100 on the entry side; the larger window changes Skala, so the bar moves to
    // Piksel(Skala × distance) and the readout keeps its text.
    track()->setPosition(100);
    const QString entrySide = text("E_odlgPokaz");
    const double distance = platform::parseNumber(entrySide);
    resizeWindow(1920, 1080);
    EXPECT_EQ(text("E_odlgPokaz"), entrySide);
    EXPECT_EQ(track()->position(), design::Piksel(window->design().uklad.Skala * distance));

    const int Z = window->design().uklad.ZakresSuwaka;
    // Near the exit end the distance is measured from A, and it must survive a longer path, with
    // the caption still on the exit side.
    track()->setPosition(Z - 100);
    const QString exitSide = text("E_odlgPokaz");
    enter("LE_Traj_L", "250");
    EXPECT_EQ(text("E_odlgPokaz"), exitSide);
    EXPECT_EQ(caption("L_OdlgOpis"), design::OpisOdcinkaL1L2);

    // The entry arc shrinks behind the cursor: it goes back to D.
    track()->setPosition(coordinates().b);
    // A shallower HD shortens the exit arc; the cursor at b ends up at the new b, and the readout
    // shows the new L4 formatted to one decimal.
    enter("LE_Traj_Hwy", "2");
    EXPECT_EQ(track()->position(), coordinates().b);
    EXPECT_EQ(text("E_odlgPokaz"),
              platform::formatNumber(window->design().trajektoria.L4, QStringLiteral("0.0")));
}

TEST_F(DrawingTest, ObstaclesAreAddedFoundSteppedThroughAndDeleted)
{
    addObstacle("80", "2");
    const auto w = coordinates();
    // A distance of 80 falls on D's column at this layout, and the cross is drawn when the
    // obstacle is added, not at the next redraw.
    const int x = w.KolumnaPrzeszkody(80);
    const int y = w.WierszPrzeszkody(2);
    EXPECT_EQ(x, w.xD);
    EXPECT_EQ(pixel(x - 4, y), czerwony) << "the cross is painted at once";
    // The first real obstacle takes the zero element's place, so the list still has one entry.
    ASSERT_EQ(window->design().przeszkody.lista.size(), 1u) << "the zero element was replaced";
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("0,0"));
    track()->setPosition(x - 42);
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("2,0"));
    EXPECT_EQ(caption("L_ZaglPrzesz"), design::OpisPrzeszkodyOdWejscia);

    // The second obstacle at the same distance is read only when focus leaves the button; after
    // that, the next-obstacle button cycles between the two depths, 2,0 and 3,0.
    addObstacle("80", "3");
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("2,0")) << "not read until the button is left";
    leaveButton();
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("3,0"));
    press("B_NastepnaPrzesz");
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("2,0"));
    press("B_NastepnaPrzesz");
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("3,0"));

    // The cross is painted over in bialy. Both entries remain in the list, and each then has 1 in
    // element 3.
    press("B_UsunPrzeszk");
    EXPECT_EQ(pixel(x - 4, y), bialy) << "rubbed out in white";
    const auto& lista = window->design().przeszkody.lista;
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0][3], 1);
    EXPECT_EQ(lista[1][3], 1);
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("3,0")) << "kept until the readout runs";
    // One column further right the readout is recomputed and finds no obstacle under the cursor.
    track()->setPosition(x - 41);
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("0,0"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(DrawingTest, LeavingTheDeleteButtonRedrawsWhatTheWhiteCrossCovered)
{
    // The zero element's cross covers part of the ground row at column 38.
    const int y = coordinates().yWejscie;
    EXPECT_EQ(pixel(38, y), zielony);
    press("B_UsunPrzeszk"); // the zero element at F, on the ground
    EXPECT_EQ(pixel(38, y), bialy);
    // Leaving the button redraws the ground under the white cross but not the deleted element's
    // cross.
    leaveButton();
    EXPECT_EQ(pixel(38, y), zielony);
    EXPECT_NE(pixel(42, y + 3), czerwony) << "the deleted zero element is not drawn again";
    EXPECT_EQ(window->design().przeszkody.lista.size(), 1u);

    // Adding 0, 0 with the list holding only the deleted zero element leaves a single entry, all
    // four elements 0, and the readout finds it as obstacle 0.
    addObstacle("0", "0");
    EXPECT_EQ(window->design().przeszkody.lista[0], (design::Przeszkoda{0, 0, 0, 0}));
    leaveButton();
    EXPECT_EQ(text("E_ZaglPrzeszkody"), QStringLiteral("0,0"));
    EXPECT_EQ(window->design().odczyt.PrzeszkodaPodKursorem, 0);
}

TEST_F(DrawingTest, APathThatCannotBeDrawnIsReportedAndLeavesNoPicture)
{
    // With both depths 0, no arc has length; the status explains it, and the picture is left
    // blank.
    enter("LE_Traj_Hwe", "0");
    enter("LE_Traj_Hwy", "0");
    // No arc has a length, so nothing can be drawn; the status line keeps the
    // exact cause, with the advice the 3-segment path allows.
    EXPECT_EQ(text("LE_Traj_Status"),
              QStringLiteral("Promień odcinka CB musi być większy od zera, a wynosi 0,0 m. "
                             "Zwiększ zagłębienie punktu C."));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QImage picture = image()->picture();
    EXPECT_EQ(picture.pixel(5, 25) & 0xFFFFFF, bialy);
    EXPECT_EQ(picture.pixel(picture.width() / 2, 40) & 0xFFFFFF, bialy);
    EXPECT_FALSE(cursorLine()->isVisible());
    EXPECT_TRUE(text("E_odlgPokaz").isEmpty());
    EXPECT_TRUE(text("E_ZaglOsiPrzew").isEmpty());

    // Moving the bar, adding, deleting, stepping and leaving a button all run without a picture.
    // They fill nothing and open no box, and the list still holds one obstacle.
    track()->setPosition(200);
    addObstacle("50", "1");
    press("B_UsunPrzeszk");
    press("B_NastepnaPrzesz");
    leaveButton();
    EXPECT_TRUE(text("E_odlgPokaz").isEmpty()) << "nothing to read without a picture";
    EXPECT_EQ(window->design().przeszkody.lista.size(), 1u) << "the obstacle is kept";
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Restoring both depths draws the path again and fills the readout at the cursor's current
    // position, without any move of the bar.
    enter("LE_Traj_Hwe", "6");
    enter("LE_Traj_Hwy", "6");
    EXPECT_EQ(text("LE_Traj_Status"), design::KomunikatTrajektoriaPrawidlowa);
    EXPECT_TRUE(cursorLine()->isVisible());
    EXPECT_EQ(pixel(5, coordinates().yWejscie), zielony);
    EXPECT_FALSE(text("E_odlgPokaz").isEmpty());
    EXPECT_FALSE(text("E_ZaglPrzeszkody").isEmpty()) << "the readout is filled again without moving the bar";
}

TEST_F(DrawingTest, AReadoutEmptiedInsideDCIsFilledAgainWithThePath)
{
    const design::UkladWspolrzednych w = coordinates();
    // Halfway between b and d puts the cursor inside DC, whose caption mentions L3.
    track()->setPosition((w.b + w.d) / 2);
    ASSERT_TRUE(caption("L_OdlgOpis").contains(QStringLiteral("L3")));
    enter("LE_Traj_Hwe", "0");
    enter("LE_Traj_Hwy", "0");
    ASSERT_TRUE(text("E_ZaglPrzeszkody").isEmpty());
    enter("LE_Traj_Hwe", "6");
    enter("LE_Traj_Hwy", "6");
    for (const char* field : {"E_odlgPokaz", "E_ZaglOsiPrzew", "E_ZaglPrzeszkody"})
        EXPECT_FALSE(text(field).isEmpty()) << field;
}

TEST_F(DrawingTest, ReadoutUsesThePointLocaleToo)
{
    // The readout is formatted in the current locale, so under a point locale the DC range is 45.3
    // - 154.7.
    platform::LocaleOverride point(QLocale(QLocale::English, QLocale::UnitedStates));
    track()->setPosition(coordinates().b + 1);
    EXPECT_EQ(text("E_odlgPokaz"), QStringLiteral("45.3 - 154.7"));
    enter("LE_Traj_L", "200");
    // Entering the same L again redraws at the same scale, and a cursor inside DC keeps its
    // column.
    EXPECT_EQ(track()->position(), coordinates().b + 1) << "a DC caption leaves the cursor where it is";
}

} // namespace

namespace {

// Values a project file can hold but no one types (1e308) overflow the
// picture or the path: the calculation's own message on the status line,
// not an error box at every redraw.
TEST_F(DrawingTest, StoredValuesBeyondTheRangeOfNumbersAreExplainedOnce)
{
    const QString picture =
        QStringLiteral("Rysunek trajektorii: dane prowadzą do wartości spoza zakresu obliczeń "
                       "(Przepełnienie zmiennoprzecinkowe). Sprawdź odległości i zagłębienia "
                       "przeszkód.");
    const QString path =
        QStringLiteral("Trajektoria przewiertu: dane prowadzą do wartości spoza zakresu obliczeń "
                       "(Przepełnienie zmiennoprzecinkowe). Sprawdź odległość FA oraz zagłębienia "
                       "punktów C i D.");
    // Two obstacles with 1e308 in one element or the other overflow the picture only, and a depth
    // of 1e308 overflows the path itself.
    const struct {
        const char* what;
        design::Przeszkoda obstacle;
        const char* HC;
        const QString& status;
    } cases[] = {
        {"obstacle distance", {1, 1e308, 0, 0}, "6,0", picture},
        {"obstacle depth", {1e308, 50, 0, 0}, "6,0", picture},
        {"depth of C", {0, 0, 0, 0}, "1e308", path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is replaced directly and HC is set without leaving its field, so the resizes
        // below start the runs.
        window->design().przeszkody.lista = {c.obstacle};
        control<platform::Edit>("LE_Traj_Hwe")->setText(QString::fromUtf8(c.HC));
        // Widths alternate between 1230 and 1270, so each of the seven resizes is a real change
        // and a redraw; the message must stay on the status line through all of them.
        for (int redraw = 0; redraw < 7; ++redraw)
            resizeWindow(1230 + redraw % 2 * 40, 694);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        EXPECT_EQ(text("LE_Traj_Status"), c.status);
        EXPECT_FALSE(cursorLine()->isVisible());
        EXPECT_TRUE(text("E_odlgPokaz").isEmpty());
        // A track move without a picture reads nothing and raises no box.
        track()->setPosition(100);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << "nothing to read without a picture";
    }

    // An obstacle typed 309 digits far is stored; the picture it cannot
    // stand in gives way with the same message, once.
    window->design().przeszkody.lista = {{0, 0, 0, 0}};
    enter("LE_Traj_Hwe", "6");
    ASSERT_TRUE(cursorLine()->isVisible());
    // 1 followed by 308 zeros is 1e308, still below the largest double, about 1.8e308, so the
    // field accepts it and the obstacle is stored; only the picture overflows.
    addObstacle(QByteArray("1" + QByteArray(308, '0')).constData(), "1");
    leaveButton();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(text("LE_Traj_Status"), picture);
    EXPECT_FALSE(cursorLine()->isVisible());
    // The stored obstacle replaced the zero element, so the list holds one entry.
    EXPECT_EQ(window->design().przeszkody.lista.size(), 1u);
}

// A layout without a picture (the path has no arcs, or the window is too
// narrow) does not lose the cursor: the next picture puts it back at the
// distance it showed, on either side.
TEST_F(DrawingTest, CursorKeepsItsDistanceThroughALayoutWithoutAPicture)
{
    // Both depths change before the field is left, so that no picture of a
    // path with one arc comes between.
    const auto blankByDepths = [this] {
        // HC is set without leaving, so the single run started by leaving HD sees both depths at 0
        // at once. An ASSERT failing here returns only from the lambda, not from the test.
        control<platform::Edit>("LE_Traj_Hwe")->setText(QStringLiteral("0"));
        enter("LE_Traj_Hwy", "0");
        ASSERT_FALSE(cursorLine()->isVisible());
        control<platform::Edit>("LE_Traj_Hwe")->setText(QStringLiteral("6"));
        enter("LE_Traj_Hwy", "6");
    };
    const auto blankByNarrowWindow = [this] {
        // At a width of 100 there is no room for a picture; the next resize back gives one again.
        resizeWindow(100, 694);

        ASSERT_FALSE(cursorLine()->isVisible());
        resizeWindow(1230, 694);
    };
    for (const auto& blank :
         {std::function<void()>(blankByDepths), std::function<void()>(blankByNarrowWindow)}) {
        for (const bool exitSide : {false, true}) {
            SCOPED_TRACE(exitSide);
            const int Z = window->design().uklad.ZakresSuwaka;
            // Each way of blanking is tried with the cursor on the entry side (100) and on the
            // exit side (Z − 100). Position, caption and distance text must come back exactly.
            track()->setPosition(exitSide ? Z - 100 : 100);
            const QString distance = text("E_odlgPokaz");
            const QString side = caption("L_OdlgOpis");
            const int position = track()->position();
            blank();
            EXPECT_TRUE(cursorLine()->isVisible());
            EXPECT_EQ(caption("L_OdlgOpis"), side);
            EXPECT_EQ(text("E_odlgPokaz"), distance);
            EXPECT_EQ(track()->position(), position);
        }
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace

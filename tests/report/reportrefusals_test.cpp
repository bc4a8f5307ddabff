// Every refusal of the report comes in the plain message box, with the cause
// and what to do: a bore path that cannot be built, an operational check that
// cannot compute or was never run, a field that holds no number when the
// report's calculations read it. A path the installation checks cannot
// compute from refuses only the sections that would print them.

#include "reportwindow_fixture.h"

#include "design/calculationerror.h"
#include "design/silainstalacyjna.h"
#include "design/trajektoria.h"
#include "platform/widgets/labelededit.h"
#include "report/ukladraportu.h"
#include "support/qtprinters.h"

#include <QRadioButton>

#include <functional>

namespace {

using Shown = platform::ScriptedDialogs::Shown;

constexpr int kTrajectoryTab = 2;
constexpr int kOperationalTab = 3;

class ReportRefusalTest : public ReportWindowTest {
public:
    // Types into a field of the tab at that index and leaves it for another
    // control of the tab, as Tab would.
    void leave(int tab, const char* name, const QString& value) const
    {
        window->pageControl()->setCurrentIndex(tab);
        auto* field = control<platform::Edit>(name);
        field->setFocus(Qt::OtherFocusReason);
        field->setText(value);
        control<QWidget>(tab == kTrajectoryTab ? "LE_Traj_Status" : "CB_RedukObcGrunt")
            ->setFocus(Qt::TabFocusReason);
    }
    void click(const char* name) const { control<QRadioButton>(name)->click(); }
    // A text put into a field without leaving it.
    void type(const char* name, const QString& text) const { control<platform::Edit>(name)->setText(text); }
    using ReportWindowTest::computeOperational;

protected:
    // Builds the report; the one box it showed, which must be a refusal.
    Shown refusal()
    {
        dialogs.clear();
        EXPECT_FALSE(builder().ZbudujRaport());
        EXPECT_EQ(dialogs.shown.size(), 1u);
        return dialogs.shown.empty() ? Shown{} : dialogs.shown.front();
    }
};

} // namespace

TEST_F(ReportRefusalTest, EveryRefusalNamesItsCauseInThePlainBox)
{
    struct Case {
        const char* cause;
        std::function<void(ReportRefusalTest&)> make;
        QString begins; // the whole text when ends is empty
        QString ends;
    };
    const Case cases[] = {
        {"BC radius not positive",
         [](ReportRefusalTest& t) {
             t.click("RB_PRCI");
             t.leave(kTrajectoryTab, "LE_prostyL1", QStringLiteral("80"));
         },
         QStringLiteral("Promień odcinka CB musi być większy od zera, a wynosi -"),
         QStringLiteral(" m. Zwiększ zagłębienie punktu C lub skróć odcinek BA.")},
        {"DC of negative length",
         [](ReportRefusalTest& t) { t.leave(kTrajectoryTab, "LE_Traj_L", QStringLiteral("80")); },
         design::KomunikatDlugoscDC, QString()},
        {"operational check never run", [](ReportRefusalTest&) {}, report::OdmowaWybEkspl, QString()},
        {"operational check that cannot compute",
         [](ReportRefusalTest& t) {
             t.computeOperational();
             t.leave(kOperationalTab, "LE_HwybEkspl", QString());
         },
         QStringLiteral("Suma obciążeń rury wynosi zero, więc współczynnika bezpieczeństwa nie da się "
                        "obliczyć. Sprawdź zagłębienie wody gruntowej Hw i rodzaj gruntu warstwy 1."),
         QString()},
        {"operational field emptied",
         [](ReportRefusalTest& t) {
             t.computeOperational();
             t.type("LE_Podcisn", QString());
         },
         QStringLiteral(
             "Wyboczenie eksploatacyjne: pole „Podciśnienie [bar]” jest puste. Wpisz w nie liczbę."),
         QString()},
        {"bore-path field emptied", [](ReportRefusalTest& t) { t.type("LE_Traj_L", QString()); },
         QStringLiteral("Trajektoria przewiertu: pole „Odległość FA [m] L=” jest puste. Wpisz w nie liczbę."),
         QString()},
        {"installation-force field without a number",
         [](ReportRefusalTest& t) { t.type("LE_GestoscPE100", QStringLiteral(",")); },
         QStringLiteral("Siła instalacyjna: pole „"),
         QStringLiteral("” nie zawiera liczby („,”). Wpisz w nie liczbę.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        // A window of its own for each cause.
        TearDown();
        SetUp();
        c.make(*this);
        const Shown box = refusal();
        EXPECT_EQ(box.kind, Shown::Kind::Message);
        if (c.ends.isEmpty()) {
            EXPECT_EQ(box.text, c.begins);
        } else {
            EXPECT_TRUE(box.text.startsWith(c.begins)) << box.text.toStdString();
            EXPECT_TRUE(box.text.endsWith(c.ends)) << box.text.toStdString();
        }
    }
}

TEST_F(ReportRefusalTest, AnOperationalCheckThatCannotComputeIsToldByItsOwnMessage)
{
    computeOperational();
    leave(kOperationalTab, "LE_HwybEkspl", QString());
    onlySections({"CB_WybEkspl"});
    const Shown box = refusal();
    EXPECT_EQ(box.kind, Shown::Kind::Message);
    EXPECT_EQ(box.text, text("Status_WybEkspl")) << "the check was run and said why on its tab";
    EXPECT_NE(box.text, report::OdmowaWybEkspl);
}

TEST_F(ReportRefusalTest, APathTheChecksCannotComputeFromRefusesOnlyTheInstallationSections)
{
    // The verdict is recorded with the path: the status line, the report and
    // both checks read the same one.
    click("RB_PRCI");
    leave(kTrajectoryTab, "LE_prostyL1", QStringLiteral("80"));
    const design::Trajektoria& path = window->design().trajektoria;
    EXPECT_FALSE(path.Obliczalna);
    EXPECT_TRUE(path.Blad.startsWith(QStringLiteral("Promień odcinka CB musi być większy od zera")));
    EXPECT_EQ(text("LE_Traj_Status"), path.Blad);
    EXPECT_TRUE(text("LE_SilaCiagn").isEmpty());
    EXPECT_TRUE(text("LE_WspBezpInst").isEmpty());

    computeOperational();
    computeGravelPoint();
    onlySections({"CB_DaneOprac", "CB_WybEkspl", "CB_Szczel"});
    dialogs.clear();
    EXPECT_TRUE(builder().ZbudujRaport());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();

    for (const char* section : {"CB_SilaInst", "CB_WybInst"}) {
        SCOPED_TRACE(section);
        onlySections({"CB_DaneOprac", section});
        const Shown box = refusal();
        EXPECT_EQ(box.kind, Shown::Kind::Message);
        EXPECT_EQ(box.text, path.Blad);
    }
}

TEST_F(ReportRefusalTest, ADcOfNegativeLengthIsComputedButNeverPrinted)
{
    leave(kTrajectoryTab, "LE_Traj_L", QStringLiteral("80"));
    const design::Trajektoria& path = window->design().trajektoria;
    EXPECT_TRUE(path.Obliczalna);
    EXPECT_EQ(path.Blad, design::KomunikatDlugoscDC);
    // The checks still show their results beside the warning.
    EXPECT_FALSE(text("LE_SilaCiagn").isEmpty());
    EXPECT_FALSE(text("LE_WspBezpInst").isEmpty());
    onlySections({"CB_WybInst"});
    EXPECT_EQ(refusal().text, design::KomunikatDlugoscDC);
}

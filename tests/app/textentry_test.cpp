// Text entry as the user meets it: Enter moves on with the next field's text
// selected, so typing replaces it; a paste keeps the number the user meant,
// judged against the text as it will stand and inserted at once; a drop never
// changes a number field behind the user's back.

#include "drillingfluid_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/edit.h"
#include "support/contextmenu.h"
#include "support/pointerevents.h"
#include "support/testnames.h"

#include <QSignalSpy>

#include <ostream>

namespace {

const QLocale kComma(QLocale::Polish, QLocale::Poland);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

class TextEntryTest : public MainWindowTest {
protected:
    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }
    QString focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    void click(const char* name) const { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
    // Keys typed wherever the focus is.
    static void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }
    static void type(const QString& keys) { QTest::keyClicks(static_cast<QWidget*>(nullptr), keys); }
    void showPageOf(const char* name) const
    {
        QWidget* page = control<QWidget>(name);
        while (page->parentWidget() && !page->parentWidget()->inherits("QStackedWidget"))
            page = page->parentWidget();
        window->pageControl()->setCurrentWidget(page);
    }
};

// Enter in a field moves the focus along its chain; the field reached has its
// whole text selected, so what the user types next replaces the value.
struct EnterChainCase {
    const char* from;
    const char* to;
    const char* typed; // with a comma, which the key filter turns into the locale's separator
    const char* shown; // the value of `to` once Enter has left it, with a comma
};

void PrintTo(const EnterChainCase& c, std::ostream* out)
{
    *out << c.from << " -> " << c.to;
}

class EnterChain : public TextEntryTest, public ::testing::WithParamInterface<EnterChainCase> {};

TEST_P(EnterChain, TypingReplacesTheNextFieldsValue)
{
    const EnterChainCase& c = GetParam();
    for (const QLocale& locale : {kComma, kPoint}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        showPageOf(c.from);
        click(c.from);
        typeKey(Qt::Key_Return);
        ASSERT_EQ(focused(), QString::fromUtf8(c.to));
        type(QString::fromUtf8(c.typed));
        typeKey(Qt::Key_Return);
        EXPECT_EQ(text(c.to), local(c.shown));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnterChain,
    ::testing::Values(EnterChainCase{"Edit_WytrzNaRozc", "LE_ModulE12h", "500", "500"},
                      EnterChainCase{"LE_WspTarcia", "LE_WspTarciaTerenu", "0,4", "0,400"}),
    [](const ::testing::TestParamInfo<EnterChainCase>& info) { return std::string(info.param.to); });

// The program's own text in a soil-name field opened for a user-defined soil
// is replaced by the name the user types.
class SoilNameEntry : public DrillingFluidTest {};

TEST_F(SoilNameEntry, TypingReplacesThePromptOfAUserDefinedSoil)
{
    choose("CB_RodzajGruntuTyp", design::GruntInne);
    QTest::mouseClick(control<QWidget>("LE_Hwarstwy"), Qt::LeftButton);
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("3"));
    QTest::mouseClick(control<QWidget>("But_WprowadzG"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>("LE_NazwaG_W1"));
    ASSERT_EQ(text("LE_NazwaG_W1"), QStringLiteral("Wprowadź dane gruntu"));
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("glina"));
    EXPECT_EQ(text("LE_NazwaG_W1"), QStringLiteral("glina"));
}

// A paste replaces the selection the user made with the keyboard; its
// separator is judged against the text as it will stand.
struct PasteCase {
    const char* name;
    const char* start; // with a comma, as every text of the table
    int from;          // the selection: its first character and its length
    int length;
    const char* pasted;
    const char* kept;
};

void PrintTo(const PasteCase& c, std::ostream* out)
{
    *out << c.name;
}

class PasteOverSelection : public TextEntryTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteOverSelection, KeepsTheNumberMeant)
{
    const PasteCase& c = GetParam();
    for (const QLocale& locale : {kComma, kPoint}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        auto* field = control<platform::Edit>("LE_OdlOdWejscia");
        showPageOf("LE_OdlOdWejscia");
        field->setText(local(c.start));
        click("LE_OdlOdWejscia");
        typeKey(Qt::Key_Home);
        for (int i = 0; i < c.from; ++i)
            typeKey(Qt::Key_Right);
        for (int i = 0; i < c.length; ++i)
            typeKey(Qt::Key_Right, Qt::ShiftModifier);
        pasteFromContextMenu(*field, local(c.pasted));
        EXPECT_EQ(field->text(), local(c.kept));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, PasteOverSelection,
                         ::testing::Values(PasteCase{"DecimalsReplaced", "12,50", 2, 3, ",75", "12,75"},
                                           PasteCase{"SeparatorAndDigitReplaced", "2,00", 1, 2, ",5", "2,50"},
                                           PasteCase{"AllReplaced", "12,50", 0, 5, ",5", ",5"}),
                         testnames::ByName());

// Forty thousand pasted digits fill the field to its limit in one insertion.
TEST_F(TextEntryTest, ALongPasteGoesInAtOnceUpToTheFieldsLimit)
{
    auto* field = control<platform::Edit>("LE_OdlOdWejscia");
    showPageOf("LE_OdlOdWejscia");
    click("LE_OdlOdWejscia");
    QSignalSpy changes(field, &QLineEdit::textChanged);
    pasteFromContextMenu(*field, QString(40000, QLatin1Char('7')));
    EXPECT_EQ(field->text(), QString(field->maxLength(), QLatin1Char('7')));
    EXPECT_EQ(changes.count(), 1);
}

// A text dragged onto a number field that does not hold the focus would
// change its value with no exit to check it: the field refuses it.
TEST_F(TextEntryTest, ADropOntoACoverLayerChangesNothing)
{
    for (const QLocale& locale : {kComma, kPoint}) {
        platform::LocaleOverride scope(locale);
        SCOPED_TRACE(locale.name().toStdString());
        auto* hg1 = control<platform::Edit>("LE_Hg1");
        showPageOf("LE_Hg1");
        ASSERT_NE(QApplication::focusWidget(), hg1);
        EXPECT_FALSE(pointer::dropText(*hg1, QPoint(2, hg1->height() / 2), QStringLiteral("1")));
        EXPECT_EQ(hg1->text(), QStringLiteral("6,90"));
        click("But_OblWybEkspl");
        EXPECT_EQ(text("LE_Hg1"), QStringLiteral("6,90"));
        EXPECT_EQ(text("LE_CiezarGruntu"), local("81,92"));
        EXPECT_EQ(text("LE_SumaObc"), local("140,76"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
    }
}

struct RefusedDrop {
    const char* field;
    const char* dropped;
};

void PrintTo(const RefusedDrop& c, std::ostream* out)
{
    *out << c.dropped << " onto " << c.field;
}

class NumberFieldDrop : public TextEntryTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(NumberFieldDrop, IsRefused)
{
    const RefusedDrop& c = GetParam();
    auto* field = control<platform::Edit>(c.field);
    showPageOf(c.field);
    field->setReadOnly(false); // the soil's numbers open for a user-defined soil
    const QString before = field->text();
    EXPECT_FALSE(pointer::dropText(*field, field->rect().center(), QString::fromUtf8(c.dropped)));
    EXPECT_EQ(field->text(), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldDrop,
                         ::testing::Values(RefusedDrop{"LE_Traj_L", "200,Trajektoria0"},
                                           RefusedDrop{"LE_Hwarstwy", "-1"}, RefusedDrop{"LE_Hwarstwy", "12"},
                                           RefusedDrop{"LE_WspTarcia", "0,4"},
                                           RefusedDrop{"LE_CiezObj_W1", "18,5"}),
                         [](const ::testing::TestParamInfo<RefusedDrop>& info) {
                             return testnames::joined({QString::fromLatin1(info.param.field),
                                                       QString::fromUtf8(info.param.dropped)});
                         });

} // namespace

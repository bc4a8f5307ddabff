// The memo's whole text, its lines, its alignment and the most it holds.

#include "platform/widgets/edit.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/textlimit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Memo;

TEST(Memo, LinesAreTheWholeTextSplitAtLineBreaks)
{
    Memo memo;
    EXPECT_TRUE(memo.lines().isEmpty());
    memo.setLines({QStringLiteral("INWESTYCJA:"), QString(), QStringLiteral("Budowa")});
    EXPECT_EQ(memo.text(), QStringLiteral("INWESTYCJA:\n\nBudowa"));
    EXPECT_EQ(memo.lines().size(), 3);
    memo.setProperty("text", QString());
    EXPECT_TRUE(memo.lines().isEmpty());
}

TEST(Memo, TextKeepsEveryCharacterTyped)
{
    Memo memo;
    const QString typed = QStringLiteral("DN\u00a0110\tPE\nlinia 2");
    memo.setText(typed);
    EXPECT_EQ(memo.text(), typed) << "a no-break space or a tab is not turned into a blank";
    EXPECT_EQ(memo.lines(), (QStringList{QStringLiteral("DN\u00a0110\tPE"), QStringLiteral("linia 2")}));
}

TEST(Memo, HoldsNoMoreThanAnEditByAnyRoute)
{
    // The single-line Edit reports kLongestFieldText as its maxLength, and every route below
    // checks that the memo stops at that same count.
    EXPECT_EQ(platform::Edit().maxLength(), platform::kLongestFieldText);

    const QString ten = QStringLiteral("0123456789");
    // Each route is one way text can enter the memo, and all of them go through the same checks,
    // so a limit kept only for typed keys would fail for paste or the input method.
    const struct {
        const char* route;
        std::function<void(Memo&)> enter;
    } routes[] = {
        {"keys", [&](Memo& memo) { QTest::keyClicks(&memo, ten); }},
        {"paste",
         [&](Memo& memo) {
             QApplication::clipboard()->setText(ten);
             memo.paste();
         }},
        {"input method",
         [&](Memo& memo) {
             QInputMethodEvent event;
             event.setCommitString(ten);
             QApplication::sendEvent(&memo, &event);
         }},
    };
    // This is three characters short of the limit, so only "012" of the ten digits fits. If the
    // limit were 100, the memo would end with 97 x's followed by 012.
    const QString almostFull(platform::kLongestFieldText - 3, QLatin1Char('x'));
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        Memo memo;
        memo.setText(almostFull);
        // The cursor is moved to the end so the digits are added after the x's, not in front of
        // them.
        memo.moveCursor(QTextCursor::End);
        r.enter(memo);
        EXPECT_EQ(memo.text(), almostFull + QStringLiteral("012"));
        // Return would add a line break, and that counts as a character too; at full length it is
        // dropped, so the text stays one line.
        QTest::keyClick(&memo, Qt::Key_Return);
        EXPECT_EQ(memo.lines().size(), 1) << "no room for a line break either";

        // With the whole text selected, the ten digits replace it, so the limit is applied to the
        // result and not to the length before the replacement.
        memo.selectAll();
        r.enter(memo);
        EXPECT_EQ(memo.text(), ten) << "what is typed over a selection replaces it";
    }

    Memo memo;
    // These are 100000 breaks, far past the limit; the paste keeps kLongestFieldText of them, and
    // n breaks make n + 1 empty lines.
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('\n')));
    memo.paste();
    EXPECT_EQ(memo.lines().size(), platform::kLongestFieldText + 1) << "empty lines count their breaks";
}

// What arrives on the clipboard is taken as its plain text: a source that
// holds nothing at all (as the window system's empty clipboard does) changes
// nothing, and one that offers markdown before its text brings in the text as
// it stands, not the formatted markdown.
TEST(Memo, TakesOnlyTheTextOfWhatArrives)
{
    const QString heading = QStringLiteral("# Tytuł **1**");
    // The empty QMimeData offers no format at all, so taken is an empty string and the text has to
    // stay "INWESTOR:".
    const struct {
        const char* source;
        std::function<QMimeData*()> make;
        QString taken;
    } cases[] = {
        {"nothing", [] { return new QMimeData; }, QString()},
        {"markdown first",
         [&] {
             auto* data = new QMimeData;
             // The markdown is set before the plain text, so it is the first format offered; the
             // expected text is still the raw heading, '#' and '**' included.
             data->setData(QStringLiteral("text/markdown"), heading.toUtf8());
             data->setText(heading);
             return data;
         },
         heading},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Memo memo;
        memo.setText(QStringLiteral("INWESTOR:"));
        memo.moveCursor(QTextCursor::End);
        // The clipboard takes ownership of the QMimeData, so each case makes a new one.
        QApplication::clipboard()->setMimeData(c.make());
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(memo.text(), QStringLiteral("INWESTOR:") + c.taken);
        // The cursor is left after what Ctrl+V inserted, so the second paste adds the same text
        // once more at the end.
        memo.paste();
        EXPECT_EQ(memo.text(), QStringLiteral("INWESTOR:") + c.taken + c.taken);
    }
}

// Columns of the memo's viewport that hold dark (text) pixels.
std::pair<int, int> inkedColumns(const Memo& memo)
{
    const QImage image = memo.viewport()->grab().toImage();
    // first starts past the last column and last before the first column, so a viewport with no
    // ink returns first > last, and the caller's ASSERT_LT catches that.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A grey level below 128 counts as ink, meaning glyph pixels on the light background.
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST(Memo, AlignmentHoldsForTextSetLater)
{
    Memo memo;
    memo.resize(300, 60);
    // The alignment is set before any text, so the check shows that text set later is still
    // centred.
    memo.setAlignment(Qt::AlignHCenter);
    memo.setText(QStringLiteral("Tytuł"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    const auto [first, last] = inkedColumns(memo);
    ASSERT_LT(first, last);
    const int middle = memo.viewport()->width() / 2;
    // The midpoint of the inked span must be within 3 pixels of the viewport's middle. For
    // example, ink from 115 to 175 gives 145, which passes when the viewport is 290 wide.
    EXPECT_NEAR((first + last) / 2, middle, 3);
}

} // namespace

// Text that reaches a field by the routes only a real display gives: a drag
// and drop driven by the mouse, and the middle button's paste of the
// selection clipboard. A number field refuses a drop; a soil-name field takes
// one; a middle-click paste goes through the key filter at once.

#include "app/mainwindow_fixture.h"

#include "platform/numbers.h"
#include "platform/widgets/edit.h"

#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>

namespace {

constexpr int kOperationalTab = 3;
constexpr int kDrillingFluidTab = 4;

class TextRoutesScreenTest : public MainWindowTest {
protected:
    // The user drags a text from another window of the screen and lets the
    // mouse button go over the field at `at` (in the field's coordinates).
    // Returns what the drop did.
    Qt::DropAction dragOnto(platform::Edit& field, QPoint at, const QString& text) const
    {
        QWidget source;
        source.setGeometry(window->frameGeometry().right() + 40, 100, 200, 100);
        source.show();
        if (!QTest::qWaitForWindowExposed(&source))
            return Qt::IgnoreAction;
        QWindow* target = window->windowHandle();
        const QPoint over = field.mapTo(window.get(), at);
        // The drag runs its own loop; the mouse moves in over the field and
        // lets go there while it runs.
        QTimer::singleShot(50, &source, [target, over, &source] {
            QTest::mouseMove(target, over - QPoint(5, 0));
            QTimer::singleShot(50, &source, [target, over, &source] {
                QTest::mouseMove(target, over);
                QTimer::singleShot(50, &source,
                                   [target, over] { QTest::mouseRelease(target, Qt::LeftButton, {}, over); });
            });
        });
        auto* drag = new QDrag(&source);
        auto* data = new QMimeData;
        data->setText(text);
        drag->setMimeData(data);
        return drag->exec(Qt::CopyAction | Qt::MoveAction);
    }

    platform::LocaleOverride comma_{QLocale(QLocale::Polish, QLocale::Poland)};
};

TEST_F(TextRoutesScreenTest, ANumberFieldRefusesADroppedText)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window->pageControl()->setCurrentIndex(kOperationalTab);
    auto* hg1 = control<platform::Edit>("LE_Hg1");
    ASSERT_FALSE(hg1->hasFocus());

    EXPECT_EQ(dragOnto(*hg1, QPoint(2, hg1->height() / 2), QStringLiteral("1")), Qt::IgnoreAction);
    EXPECT_EQ(hg1->text(), QStringLiteral("6,90"));

    QTest::mouseClick(control<QWidget>("But_OblWybEkspl"), Qt::LeftButton);
    EXPECT_EQ(hg1->text(), QStringLiteral("6,90"));
    EXPECT_EQ(control<QWidget>("LE_CiezarGruntu")->property("text").toString(), QStringLiteral("81,92"));
    EXPECT_EQ(control<QWidget>("LE_SumaObc")->property("text").toString(), QStringLiteral("140,76"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

TEST_F(TextRoutesScreenTest, ASoilNameFieldTakesADroppedText)
{
    window->pageControl()->setCurrentIndex(kDrillingFluidTab);
    auto* name = control<platform::Edit>("LE_NazwaG_W1");
    name->setReadOnly(false); // as for a user-defined soil
    EXPECT_EQ(dragOnto(*name, name->rect().center(), QStringLiteral("glina\tpylasta")), Qt::CopyAction);
    EXPECT_EQ(name->text(), QStringLiteral("glinapylasta"));
}

// The middle button pastes the selection clipboard through the key filter,
// in one insertion.
TEST_F(TextRoutesScreenTest, AMiddleClickPastesThroughTheKeyFilterAtOnce)
{
    QClipboard* clipboard = QApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    window->pageControl()->setCurrentIndex(kDrillingFluidTab);
    auto* height = control<platform::Edit>("LE_Hwarstwy");
    clipboard->setText(QStringLiteral("-1.2,5"), QClipboard::Selection);
    QSignalSpy changes(height, &QLineEdit::textChanged);
    QTest::mouseClick(height, Qt::MiddleButton);
    EXPECT_EQ(height->text(), QStringLiteral("1,25"));
    EXPECT_EQ(changes.count(), 1);
}

} // namespace

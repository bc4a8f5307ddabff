// The project commands while the user is still in the field just typed into:
// "Zapisz projekt" first finishes that edit as leaving the field would and
// stores what its exit made of it, or stops when the exit refuses the value;
// "Otwórz projekt" ends the edit without its exit once the file is set, and a
// cancelled open leaves it in progress.

#include "projectwindowtest.h"

#include "project/projectparser.h"

#include <QTabBar>

#include <algorithm>

namespace {

using namespace projecttest;

const QString kMaximumHg1 = QStringLiteral("Hg1 nie może być większe od H - Dz/2, max Hg1 = ");

class SavingMidEdit : public ProjectFilesTest {
protected:
    // Clicks into a field of the operational tab, deletes its text and types
    // another; the focus stays in the field.
    void typeOver(const char* field, const QString& typed) const
    {
        QTabBar* tabs = window->pageControl()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(3).center());
        QTest::mouseClick(control<QWidget>(field), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(field));
    }

    void click(const char* name) const { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }

    static ProjectData saved(const QString& path)
    {
        project::ParseResult result = project::parseProjectFile(readBytes(path));
        EXPECT_TRUE(std::holds_alternative<ProjectData>(result));
        return std::holds_alternative<ProjectData>(result) ? std::get<ProjectData>(result) : ProjectData{};
    }

    bool saveDialogShown() const
    {
        return std::any_of(dialogs.shown.begin(), dialogs.shown.end(), [](const auto& shown) {
            return shown.kind == platform::ScriptedDialogs::Shown::Kind::SaveFile;
        });
    }
};

TEST_F(SavingMidEdit, TheFileHoldsWhatLeavingTheFieldMakesOfIt)
{
    for (const QLocale& locale : {kComma, kPoint}) {
        SCOPED_TRACE(locale.name().toStdString());
        platform::LocaleOverride scope(locale);
        typeOver("LE_Hg1", QStringLiteral("3"));
        const QString path = dir.filePath(QStringLiteral("warstwy.trk"));
        saveProject(path);

        ProjectData data = saved(path);
        EXPECT_EQ(at<Kind::Text>(data, "LE_Hg1"), local("3,00"));
        EXPECT_EQ(at<Kind::Text>(data, "LE_Hg2"), local("3,93"));
        EXPECT_EQ(at<Kind::Text>(data, "LE_Hg2_1"), local("3,93"));
        EXPECT_TRUE(at<Kind::Enabled>(data, "LE_Hg2_1"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        freshWindow();
    }
}

// The value kept is shown before anything is saved; its message comes once,
// not again when the user then leaves the field.
TEST_F(SavingMidEdit, AValueTheFieldRefusesStopsTheSave)
{
    typeOver("LE_Hg1", QStringLiteral("9"));
    const QString path = dir.filePath(QStringLiteral("warstwy.trk"));
    saveProject(path);
    const QStringList refusal{kMaximumHg1 + local("6,93") + QStringLiteral(" m!")};
    EXPECT_EQ(dialogs.messages(), refusal);
    EXPECT_FALSE(saveDialogShown());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(text("LE_Hg1"), local("6,93"));

    click("LE_MinWspBezpWybEkspl");
    control<QAction>("P_Zapisz")->trigger(); // with the file chosen for the first try
    EXPECT_EQ(dialogs.messages(), refusal);
    ProjectData data = saved(path);
    EXPECT_EQ(at<Kind::Text>(data, "LE_Hg1"), local("6,93"));
}

// The file sets every field; the edit the user left unfinished has no exit
// left to run on the values it brought.
TEST_F(SavingMidEdit, OpeningAProjectEndsTheEditWithoutItsExit)
{
    const ProjectData start = state();
    const QString path = file(start);
    typeOver("LE_Hg1", QStringLiteral("9"));
    openProject(path);
    click("LE_GestoscPE100");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(state(), start);
}

TEST_F(SavingMidEdit, ACancelledOpenLeavesTheEditInProgress)
{
    typeOver("LE_Hg1", QStringLiteral("9"));
    control<QAction>("P_Otworz")->trigger();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    click("LE_MinWspBezpWybEkspl");
    EXPECT_EQ(dialogs.messages(), QStringList{kMaximumHg1 + local("6,93") + QStringLiteral(" m!")});
}

} // namespace

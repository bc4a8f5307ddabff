#pragma once
// The drilling-fluid tab in front of a real window, with the user's moves on
// it: choosing in its lists, typing into its fields, pressing its buttons.

#include "mainwindow_fixture.h"

#include "design/design.h"
#include "design/warstwypluczki.h"
#include "platform/numbers.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/labelededit.h"
#include "platform/widgets/stringgrid.h"

#include <QPushButton>

class DrillingFluidTest : public MainWindowTest {
protected:
    static QLocale commaLocale() { return QLocale(QLocale::Polish, QLocale::Poland); }
    static QLocale pointLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

    static constexpr int kTabIndex = 4;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->pageControl()->setCurrentIndex(kTabIndex);
        QApplication::processEvents();
    }

public:
    // The user's moves, public so that a table of cases can make them.
    QString text(const char* name) const { return control<QWidget>(name)->property("text").toString(); }
    void setText(const char* name, const QString& value) const
    {
        control<platform::LabeledEdit>(name)->setText(value);
    }
    // A choice made by the user in a drop-down list.
    void choose(const char* name, int index) const
    {
        auto* list = control<platform::ComboBox>(name);
        list->setItemIndex(index);
        Q_EMIT list->activated(index);
    }
    void press(const char* name) const { control<QPushButton>(name)->click(); }

    // Chooses the layer (0 = "1" to 3 = "2.3") and the soil, types the height
    // and presses "Wprowadź".
    void enterLayer(int layer, int soil, const QString& height) const
    {
        choose("CB_WarstGruntu", layer);
        choose("CB_RodzajGruntuTyp", soil);
        setText("LE_Hwarstwy", height);
        press("But_WprowadzG");
    }

    const design::WarstwyPluczki& layers() const { return window->design().pluczka; }
    platform::StringGrid& grid() const { return *control<platform::StringGrid>("Tab_S"); }
    // Cells 1 to 13 of a point row.
    QStringList row(int point) const
    {
        QStringList cells;
        for (int column = 1; column < 14; ++column)
            cells << grid().cell(column, point);
        return cells;
    }

protected:
    // The texts a test writes without choosing a locale carry a comma.
    platform::LocaleOverride comma_{commaLocale()};
};

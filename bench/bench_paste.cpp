// A paste of 40 000 digits into a number field of the window, by the road the
// context menu's paste command takes: the clipboard's text offered character
// by character to the field's key filter until the field is full (32 767
// characters), then one insertion. The field is shown and holds the focus, as
// when the user pastes.
//
// Beside it, its floor: a bare QLineEdit in the field's place, shown and
// focused, inserting the same 40 000 digits, and inserting only the 32 767
// that fit. QLineEdit::insert of a text longer than the room left copies the
// part that fits once for every character it takes, so the first floor lies
// far above the second; the paste, which cuts the text at the limit before it
// inserts, is measured against both.

#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/textlimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int pastedLength = 40000;
constexpr int drillingFluidPage = 4;

QString pasted()
{
    return QString(pastedLength, QLatin1Char('7'));
}

// The window shown and active with the drilling-fluid tab in front (the
// first activation brings another tab to the front, so the tab is chosen
// after it, as the user does).
struct DrillingFluidWindow {
    platform::ScriptedDialogs dialogs;
    MainWindow window{dialogs};
    platform::Edit* field = nullptr;

    bool open()
    {
        window.resize(1230, 694);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        window.pageControl()->setCurrentIndex(drillingFluidPage);
        field = window.findChild<platform::Edit*>(QStringLiteral("LE_Hwarstwy"));
        // The floors insert as much as this field holds.
        return field != nullptr && field->isVisible() && field->maxLength() == platform::kLongestFieldText;
    }
};

bool focus(QWidget& field)
{
    field.setFocus(Qt::MouseFocusReason);
    return field.hasFocus();
}

bool filled(const QLineEdit& field)
{
    return field.text() == QString(field.maxLength(), QLatin1Char('7'));
}

void PasteIntoNumberField(benchmark::State& state)
{
    DrillingFluidWindow shown;
    if (!shown.open() || !focus(*shown.field)) {
        state.SkipWithError(
            "the layer height field is not shown with the focus, or holds less than a field may");
        return;
    }
    QApplication::clipboard()->setText(pasted());
    for (auto _ : state) {
        state.PauseTiming();
        shown.field->clear();
        state.ResumeTiming();
        shown.field->pasteClipboard();
    }
    if (!filled(*shown.field))
        state.SkipWithError("the paste did not fill the field with the digits");
}

BENCHMARK(PasteIntoNumberField)->Unit(benchmark::kMillisecond);

// A bare line edit in the number field's place: the same page, geometry and
// font, shown and focused, inserting the first state.range(0) of the digits.
void BareInsertFloor(benchmark::State& state)
{
    DrillingFluidWindow shown;
    if (!shown.open()) {
        state.SkipWithError("the layer height field is not shown, or holds less than a field may");
        return;
    }
    QLineEdit bare(shown.field->parentWidget());
    bare.setGeometry(shown.field->geometry());
    bare.setFont(shown.field->font());
    shown.field->hide();
    bare.show();
    if (!focus(bare)) {
        state.SkipWithError("the bare field does not hold the focus");
        return;
    }
    const QString text = pasted().left(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bare.clear();
        state.ResumeTiming();
        bare.insert(text);
    }
    if (!filled(bare))
        state.SkipWithError("the insertion did not fill the field with the digits");
}

BENCHMARK(BareInsertFloor)
    ->Arg(pastedLength)
    ->Arg(platform::kLongestFieldText)
    ->Unit(benchmark::kMillisecond);

} // namespace

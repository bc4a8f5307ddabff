/*
 * Turns field texts into numbers for the window's handlers, rewrapping a failed conversion as a
 * design::PoleBezLiczby that carries the calculation's name, the field's caption, the raw text and
 * the advice. podpisPola finds the caption, and nazwaZakladki gives the tab name used when a tab's
 * own editing step reads a field.
 */
#include "app/fieldreader.h"

#include "design/tekstnaliczbe.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/labelededit.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <utility>

FieldReader::FieldReader(QString obliczenie, Conversion conversion)
    : obliczenie_(std::move(obliczenie)), conversion_(conversion)
{
}

double FieldReader::operator()(const platform::Edit* field) const
{
    if (conversion_ == Conversion::EitherSeparator)
        return (*this)(field, design::PoradaWpiszLiczbe);
    return (*this)(
        field,
        QStringLiteral("Wpisz w nie liczbę (część dziesiętna po „%1”).").arg(platform::decimalSeparator()));
}

double FieldReader::operator()(const platform::Edit* field, const QString& advice) const
{
    return read(field->text(), *field, advice);
}

double FieldReader::operator()(const platform::ComboBox* list, const QString& advice) const
{
    return read(list->text(), *list, advice);
}

double FieldReader::read(const QString& text, const QWidget& field, const QString& advice) const
{
    try {
        // Only platform::ConversionError is rewrapped; any other exception passes through
        // unchanged.
        return conversion_ == Conversion::Strict ? platform::parseNumber(text) : design::TekstNaLiczbe(text);
    } catch (const platform::ConversionError&) {
        throw design::PoleBezLiczby(obliczenie_, podpisPola(field), text, advice);
    }
}

double liczbaPola(const platform::Edit* field)
{
    return FieldReader(nazwaZakladki(*field))(field);
}

QString podpisPola(const QWidget& field)
{
    if (const auto* labelled = qobject_cast<const platform::LabeledEdit*>(&field))
        return labelled->labelText();
    // Searches every QLabel of the field's window for one whose buddy is this field; with none,
    // the object name is returned.
    for (const QLabel* label : field.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label->text();
    }
    return field.objectName();
}

QString nazwaZakladki(const QWidget& widget)
{
    // Climbs the parents until a widget sits in a QStackedWidget whose parent is a QTabWidget, the
    // layout of a tab page; the first, so innermost, such page gives the caption.
    for (const QWidget* page = &widget; page->parentWidget() != nullptr; page = page->parentWidget()) {
        const QWidget* stack = page->parentWidget();
        if (qobject_cast<const QStackedWidget*>(stack) == nullptr)
            continue;
        if (const auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget()))
            return tabs->tabText(tabs->indexOf(page));
    }
    return {};
}

#pragma once
// Reads the numbers the window's handlers need from its fields. A text that
// is no number is reported in the words of what read it (a calculation, or
// the tab whose field was left) and names the field by its caption, with
// what to do: "Trajektoria przewiertu: pole „Odległość FA [m] L=” jest puste.
// Wpisz w nie liczbę." A field the program fills itself comes with the advice
// of where its value comes from. The error is a design::BrakLiczby, so the
// error box and the status line say the same.

#include "design/calculationerror.h"

#include <QString>

class QWidget;
namespace platform {
class ComboBox;
class Edit;
} // namespace platform

class FieldReader {
public:
    // How a text becomes a number: design::TekstNaLiczbe, which takes either
    // separator, or the locale's strict conversion, which takes only the
    // locale's.
    enum class Conversion { EitherSeparator, Strict };

    explicit FieldReader(QString obliczenie, Conversion conversion = Conversion::EitherSeparator);

    // A field the user types into: the advice is to type a number (with the
    // locale's separator, for the strict conversion).
    double operator()(const platform::Edit* field) const;
    double operator()(const platform::Edit* field, const QString& advice) const;
    // The choice of a drop-down list, named by its caption label.
    double operator()(const platform::ComboBox* list, const QString& advice) const;

private:
    double read(const QString& text, const QWidget& field, const QString& advice) const;

    QString obliczenie_;
    Conversion conversion_;
};

// The number in a field read by an editing step of its tab (an exit
// formatter, the reset of fields that follow another), which belongs to no
// calculation: a text that is no number is reported in the tab's words.
double liczbaPola(const platform::Edit* field);

// What to do when the pipe diameter, a choice of its list, is no number.
inline const QString PoradaSrednicy = QStringLiteral("Wybierz średnicę rury z listy.");

// The caption that names a field: a labelled edit's own label, or else the
// label whose buddy the field is.
QString podpisPola(const QWidget& field);

// The caption of the tab whose page holds the widget; empty outside the tabs.
QString nazwaZakladki(const QWidget& widget);

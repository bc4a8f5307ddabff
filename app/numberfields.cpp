/*
 * Makes the window's numeric fields behave alike from one table: each row names an edit, its Enter
 * chain and, when it has a default, the pattern it is rewritten in on exit. The constructor walks
 * the table once, turning drops off and binding the key filter with the Enter action, plus the
 * exit formatter for rows that have a default. A second table gives the soil-name fields an Enter
 * jump and nothing else. Every control is found by object name in the window, so all of them must
 * exist before construction. Key handlers get the typed character by reference and may replace or
 * blank it.
 */
#include "app/numberfields.h"

#include "app/fieldreader.h"
#include "platform/events.h"
#include "platform/findcontrol.h"
#include "platform/numbers.h"
#include "platform/widgets/edit.h"

namespace {

// Backspace and carriage return as characters, codes 8 and 13.
constexpr QChar kBackspace(8);
constexpr QChar kEnter(13);

enum class EnterAction {
    Nothing,
    Focus,             // the target
    FocusFirstEnabled, // the target if enabled, else the alternative
    EnableAndFocus,    // the target is enabled first
};

// alternative is set only in FocusFirstEnabled rows and pattern only together with a defaultText;
// both are nullptr elsewhere. Defaults are written with a decimal comma: an emptied LE_WspTarcia
// becomes "0,300" and is then rewritten through "0.000".
struct NumberField {
    const char* name;
    EnterAction enter;
    const char* target;
    const char* alternative;
    const char* defaultText; // nullptr: leaving the field runs its area's handler instead
    const char* pattern;
};

using E = EnterAction;

// Every numeric field of the window, tab by tab, with its Enter chain and exit formatter.
const NumberField kNumberFields[] = {
    // Parametry wyjściowe
    {"LE_WspTarcia", E::FocusFirstEnabled, "LE_OporPluczki", "LE_WspTarciaTerenu", "0,300", "0.000"},
    {"LE_OporPluczki", E::FocusFirstEnabled, "LE_WspTarciaTerenu", "Edit_WytrzNaRozc", "0,172", "0.000"},
    {"LE_WspTarciaTerenu", E::Focus, "LE_DodatkowaDlug", nullptr, "0,500", "0.000"},
    {"LE_DodatkowaDlug", E::Focus, "Edit_WytrzNaRozc", nullptr, "30,0", "0.0"},
    {"Edit_WytrzNaRozc", E::Focus, "LE_ModulE12h", nullptr, "24,0", "0.0"},
    {"LE_ModulE12h", E::Focus, "LE_GestoscPE100", nullptr, "434", "0"},
    {"LE_GestoscPE100", E::Focus, "LE_Ciezar_ObjPluczki", nullptr, "9,41", "0.00"},
    {"LE_Ciezar_ObjPluczki", E::Focus, "LE_SredOtworuWiert", nullptr, "14,71", "0.00"},
    {"LE_SredOtworuWiert", E::Focus, "LE_CisnHydroKinet", nullptr, nullptr, nullptr},
    {"LE_CisnHydroKinet", E::Focus, "LE_WodaGruntInstalacja", nullptr, nullptr, nullptr},
    {"LE_WodaGruntInstalacja", E::Focus, "Edit_WspBezpRozc", nullptr, "0,00", "0.00"},
    {"Edit_WspBezpRozc", E::Focus, "LE_WspTarcia", nullptr, "2,50", "0.00"},
    {"Edit_GrubPlaszcza", E::Focus, "Edit_WspBezpRozc", nullptr, "2,0", "0.0"},
    // Trajektoria przewiertu
    {"LE_Traj_L", E::FocusFirstEnabled, "LE_prostyL5", "LE_Traj_MinR", nullptr, nullptr},
    {"LE_prostyL5", E::Focus, "LE_prostyL1", nullptr, nullptr, nullptr},
    {"LE_prostyL1", E::Focus, "LE_Traj_MinR", nullptr, nullptr, nullptr},
    {"LE_Traj_MinR", E::Focus, "LE_Traj_Hwy", nullptr, nullptr, nullptr},
    {"LE_Traj_Hwy", E::Focus, "LE_Traj_Hwe", nullptr, nullptr, nullptr},
    {"LE_Traj_Hwe", E::Focus, "LE_Traj_beta", nullptr, nullptr, nullptr},
    {"LE_Traj_beta", E::Focus, "LE_Traj_alfa", nullptr, nullptr, nullptr},
    {"LE_Traj_alfa", E::Focus, "LE_MinWspBWybInst", nullptr, nullptr, nullptr},
    {"LE_MinWspBWybInst", E::Focus, "LE_WprowOdlegPrzesz", nullptr, nullptr, nullptr},
    {"LE_WprowOdlegPrzesz", E::Focus, "LE_ZaglPrzesz", nullptr, "0,0", "0.0"},
    {"LE_ZaglPrzesz", E::Focus, "LE_WprowOdlegPrzesz", nullptr, "0,0", "0.0"},
    // Wyboczenie eksploatacyjne
    {"LE_HwybEkspl", E::Focus, "LE_Hg1", nullptr, nullptr, nullptr},
    {"LE_Hg1", E::EnableAndFocus, "LE_Hg2_1", nullptr, nullptr, nullptr},
    {"LE_Hg2_1", E::EnableAndFocus, "LE_Hg2_2", nullptr, nullptr, nullptr},
    {"LE_Hg2_2", E::FocusFirstEnabled, "LE_Podcisn", "LE_Hwe", nullptr, nullptr},
    {"LE_Podcisn", E::Focus, "LE_Hwe", nullptr, "0,80", "0.00"},
    {"LE_Hwe", E::FocusFirstEnabled, "LE_Hz", "LE_MinWspBezpWybEkspl", "1,00", "0.00"},
    {"LE_Hz", E::Focus, "LE_MinWspBezpWybEkspl", nullptr, "1,00", "0.00"},
    {"LE_MinWspBezpWybEkspl", E::Focus, "LE_HwybEkspl", nullptr, "2,00", "0.00"},
    // Krytyczne ciśnienie płuczki: no formatters, the texts stay as typed
    {"LE_Hwarstwy", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_OdlOdWejscia", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_HwodyGrunt", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_HCieku", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_CiezObj_W1", E::Focus, "LE_KatTarcia_W1", nullptr, nullptr, nullptr},
    {"LE_KatTarcia_W1", E::Focus, "LE_Kohezja_W1", nullptr, nullptr, nullptr},
    {"LE_Kohezja_W1", E::Focus, "LE_ModulE_W1", nullptr, nullptr, nullptr},
    {"LE_ModulE_W1", E::Focus, "LE_Poisson_W1", nullptr, nullptr, nullptr},
    {"LE_Poisson_W1", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_CiezObj_W2", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_CiezObj_W3", E::Nothing, nullptr, nullptr, nullptr, nullptr},
    {"LE_CiezObj_W4", E::Nothing, nullptr, nullptr, nullptr, nullptr},
};

// The soil-name fields take any text; Enter leads to the layer's unit weight.
const std::pair<const char*, const char*> kNameFields[] = {
    {"LE_NazwaG_W1", "LE_CiezObj_W1"},
    {"LE_NazwaG_W2", "LE_CiezObj_W2"},
    {"LE_NazwaG_W3", "LE_CiezObj_W3"},
    {"LE_NazwaG_W4", "LE_CiezObj_W4"},
};

// Moves the focus as the row's Enter action says; Nothing rows leave the focus where it is.
void runEnterAction(const QWidget& window, const NumberField& field)
{
    switch (field.enter) {
    case EnterAction::Nothing:
        return;
    case EnterAction::Focus:
        platform::control<QWidget>(window, field.target).setFocus(Qt::OtherFocusReason);
        return;
    case EnterAction::FocusFirstEnabled: {
        QWidget& first = platform::control<QWidget>(window, field.target);
        // The alternative is taken without checking whether it is enabled: for LE_Hwe, a disabled
        // LE_Hz sends the focus to LE_MinWspBezpWybEkspl.
        QWidget& chosen = first.isEnabled() ? first : platform::control<QWidget>(window, field.alternative);
        chosen.setFocus(Qt::OtherFocusReason);
        return;
    }
    case EnterAction::EnableAndFocus: {
        QWidget& target = platform::control<QWidget>(window, field.target);
        // Enabled first because a disabled widget cannot take the focus.
        target.setEnabled(true);
        target.setFocus(Qt::OtherFocusReason);
        return;
    }
    }
}

} // namespace

NumberFields::NumberFields(QWidget& window) : window_(window)
{
    for (const NumberField& row : kNumberFields) {
        // row refers into the static table, so capturing it by reference in the handler below
        // stays valid for the program's life.
        auto* field = &platform::control<platform::Edit>(window_, row.name);
        // A drop would change the value without the field ever taking the
        // focus, so no exit would check or format it.
        field->setAcceptDrops(false);
        platform::bind(field, &platform::Edit::keyPress, field, [this, field, &row](QChar& key) {
            // Tested before the filter, which blanks every key that is not a digit, backspace or
            // separator, Enter included; afterwards the key could no longer be recognised, and the
            // edit itself never receives the Enter.
            const bool enter = key == kEnter;
            filterNumericKey(*field, key);
            if (enter)
                runEnterAction(window_, row);
        });
        if (row.defaultText) {
            // Converted once here and copied into the handler.
            const QString defaultText = QString::fromUtf8(row.defaultText);
            const QString pattern = QString::fromUtf8(row.pattern);
            platform::bind(field, &platform::Edit::exited, field,
                           [field, defaultText, pattern] { formatOnExit(*field, defaultText, pattern); });
        }
    }
    // The name fields get no key filter, so any text can be typed; only Enter is caught.
    for (const auto& [name, next] : kNameFields) {
        auto* field = &platform::control<platform::Edit>(window_, name);
        const char* target = next;
        platform::bind(field, &platform::Edit::keyPress, field, [this, target](QChar& key) {
            if (key != kEnter)
                return;
            // Blanked so the edit does nothing more with the Enter.
            key = QChar();
            platform::control<QWidget>(window_, target).setFocus(Qt::OtherFocusReason);
        });
    }
}

void NumberFields::filterNumericKey(platform::Edit& field, QChar& key)
{
    // Digits and backspace pass unchanged.
    if (key == kBackspace || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return;
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        const QChar separator = platform::decimalSeparator();
        // Either key becomes the locale's separator, and only while the text has none yet: with a
        // comma separator, "." typed into "12" gives "12," but typed into "12,5" it is dropped.
        key = field.textForKeyFilter().contains(separator) ? QChar() : separator;
        return;
    }
    // Everything else, a minus sign included, is dropped, so no negative number can be typed.
    key = QChar();
}

void NumberFields::formatOnExit(platform::Edit& field, const QString& defaultText, const QString& pattern)
{
    // The default is written first so that it, too, goes through the same parsing and pattern
    // below.
    if (field.text().isEmpty())
        field.setText(defaultText);
    field.setText(platform::formatNumber(liczbaPola(&field), pattern));
}

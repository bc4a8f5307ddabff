#pragma once
// The tab "Wyboczenie eksploatacyjne": keeps the cover layers consistent
// while the user edits the pipe depth and the layer thicknesses (they always
// add up to the cover above the crown), switches the inputs that the pipe
// kind and the terrain over the bore allow, and runs the operational
// buckling check on "OBLICZ".

#include <QObject>
#include <QString>

#include <optional>

class QRadioButton;
struct Forms;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class OperationalTab : public QObject {
    Q_OBJECT

public:
    OperationalTab(Forms& forms, design::Design& design, platform::Dialogs& dialogs, QObject* parent);

    // Leaving the pipe depth and the three editable layer thicknesses.
    void WprowadzanieHe();
    void WprowadzanieHg1();
    void WprowadzanieHg21();
    void WprowadzanieHg22();
    // The pipe kind decides the load duration and the vacuum.
    void ObliczDlugoT_Enabled();
    // The terrain over the bore: drawing, watercourse, traffic.
    void ZmianaRysPlaski();
    void ZmianaRysNasyp();
    void ZmianaRysCiek();
    // "OBLICZ": loads, the three load cases and the verdict. Returns why the
    // check could not compute, which its status line shows, when it could not.
    std::optional<QString> ObliczWybEkspl();

private:
    void bindEvents();
    // The sublayers from the given one up (0 is 2.1): thickness 0, field
    // written as 0 and disabled.
    void emptySubLayersFrom(int first);
    // The soil label and combo of each sublayer follow its thickness field.
    void followRule();
    void changeTerrain(const QRadioButton* own, bool watercourse);
    void showCase(int index);
    void clearResults();

    Forms& forms_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
};

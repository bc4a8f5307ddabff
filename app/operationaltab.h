#pragma once
// The tab "Wyboczenie eksploatacyjne": keeps the cover layers consistent
// while the user edits the pipe depth and the layer thicknesses.

#include <QObject>

struct Forms;
namespace design {
struct Design;
}

class OperationalTab : public QObject {
    Q_OBJECT

public:
    OperationalTab(Forms& forms, design::Design& design, QObject* parent);

    // Leaving the pipe depth and the three editable layer thicknesses.
    void WprowadzanieHe();
    void WprowadzanieHg1();
    void WprowadzanieHg21();
    void WprowadzanieHg22();

private:
    Forms& forms_;
    design::Design& design_;
};

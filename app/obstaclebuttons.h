#pragma once
// The buttons of the group "Przeszkody": add an obstacle at the typed
// distance and depth, delete the obstacles at the cursor, and step through
// the obstacles that share the cursor's distance. A full list takes no more
// obstacles and says so. Adding and deleting paint
// one cross over the present picture (red, or white to rub one out); the
// next redraw builds the picture from the list again.

#include <QObject>

#include <functional>

struct Forms;
namespace design {
struct Design;
}
namespace platform {
class Dialogs;
}

class ObstacleButtons : public QObject {
    Q_OBJECT

public:
    // Runs a step that paints on the present picture; a step that cannot
    // place what it paints leaves no picture and says why.
    using PictureStep = std::function<void(const std::function<void()>&)>;

    ObstacleButtons(Forms& forms, design::Design& design, platform::Dialogs& dialogs, PictureStep onPicture,
                    QObject* parent);

    void B_WprowadzPrzeszkClick();
    void B_UsunPrzeszkClick();
    void B_NastepnaPrzeszClick();

private:
    Forms& forms_;
    design::Design& design_;
    platform::Dialogs& dialogs_;
    PictureStep onPicture_;
};

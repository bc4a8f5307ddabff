#pragma once
// The bore-path recomputation of the tab "Trajektoria przewiertu". Two ways
// in: leaving a trajectory field (the typed texts are the source) and
// clicking an up-down (the positions are the source, with the optional
// coupling of the two depths and of the two angles). Both then run the same
// recomputation: geometry and verdict, installation force and buckling,
// drawing, readout. The readout of the track bar and the obstacle buttons
// belong to the tab and are built with it.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct Forms;
class InstallationChecks;
class TrackBarReadout;
class QWidget;
namespace design {
struct Design;
enum class BrakRysunku;
} // namespace design
namespace platform {
class Dialogs;
class LabeledEdit;
class UpDown;
} // namespace platform

class TrajectoryTab : public QObject {
    Q_OBJECT

public:
    TrajectoryTab(Forms& forms, design::Design& design, InstallationChecks& checks,
                  platform::Dialogs& dialogs, QObject* parent);

    // A field of the path or of the checks that holds no number raises
    // design::BrakLiczby naming it, so that an action of the user (a field
    // left, an up-down click, the report) shows it in the error box.
    void RysujTraj();
    void RysujTraj_Click();
    // The recomputation of a window event, a resize or the tab shown: such a
    // field is named on the status line, never in a box.
    void refreshForWindow();
    void UD_Traj_HweChanging();
    void UD_Traj_HwyChanging();
    void UD_Traj_KatWeChanging();
    void UD_Traj_KatWyChanging();
    void CB_PolaczHClick();
    void CB_PolaczKClick();
    void PrzywrocKolory();

    // The last two steps of the recomputation: the layout and drawing of the
    // path and the putting back of the readout at the same distance.
    void RysujSciezke();
    void PrzywrocSuwak();

    // Empties every result of the tab (lengths, radii, verdict, force,
    // buckling, warning colours, drawing, readout) when the inputs they were
    // computed from are replaced, as by a project opened: until a
    // recomputation computes those of the new inputs, none is shown. A
    // recomputation that stops at a field holding no number then leaves none
    // rather than those of the project before.
    void forgetResults();

private:
    void bindEvents();
    void clampAngle(platform::LabeledEdit* field, platform::UpDown* upDown);
    void openFromTexts();
    void openFromPositions();
    void recompute(const std::function<void()>& opening);
    void computePath();
    void drawOnPicture(const std::function<void()>& step);
    void showUncomputedPath(const QString& reason);
    QWidget* clientArea() const;
    int scrollBoxClientWidth(int pictureHeight) const;
    std::optional<QString> refusal(design::BrakRysunku reason) const;
    void drawNothing(const std::optional<QString>& reason);

    Forms& forms_;
    design::Design& design_;
    InstallationChecks& checks_;
    TrackBarReadout* readout_ = nullptr;
};

#pragma once
// The readout of the track bar under the bore-path drawing: the distance
// along the path, the depth of the bore axis and of an obstacle at the
// cursor line. It runs whenever the cursor moves and when the obstacle add
// button is left, and after every redraw it puts the cursor back at the
// distance it showed.

#include <QObject>

struct Forms;
namespace design {
struct Design;
}

class TrackBarReadout : public QObject {
    Q_OBJECT

public:
    TrackBarReadout(Forms& forms, design::Design& design, QObject* parent);

    void PokazTraj();
    // The last step of the recomputation, after the drawing.
    void PrzywrocSuwak();
    // A layout without a picture has nothing to read: the readout is
    // emptied rather than left showing the numbers of another path.
    void clear();

private:
    void keepShownDistance();
    Forms& forms_;
    design::Design& design_;
};

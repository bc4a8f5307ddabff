#pragma once
// What a calculation point's result is computed from besides the point's own
// distance and groundwater depth, which its row shows: the soil layers, the
// layer-1 soil parameters and the upper layers' unit weights, the borehole
// diameter, the terrain and the water column over a watercourse. They are
// read here, for the calculation and for the record each computed row keeps
// of them, so that both read every field alike. A row whose record differs
// from the numbers the window holds now no longer shows the design, and the
// report must not print it as if it did.

#include "design/obciazeniegruntu.h"

#include <QList>

#include <map>
#include <optional>

class QObject;
struct Forms;
namespace design {
struct Design;
}

class CalcPointInputs {
public:
    // Rows changed by other means than their calculation (a project file
    // replacing the grid) lose their records; the context ends the watch.
    CalcPointInputs(const Forms& forms, const design::Design& design, QObject* context);

    // The numbers as the calculation reads them; each raises on a text that
    // is no number.
    double borehole() const;                    // Do, m
    double waterColumn() const;                 // hc, m; 0 off a watercourse, whose field is then not read
    design::WartosciWarstw unitWeights() const; // kN/m3; 0 for an upper layer without height, not read
    struct Layer1 {
        double KatTarcia = 0, Kohezja = 0, Poisson = 0, ModulE = 0;
        bool operator==(const Layer1&) const = default;
    };
    Layer1 layer1() const;

    // The point's row has just been computed from the window as it stands.
    void record(int row);

    // The points whose rows were computed from other numbers than the window
    // holds now, in grid order; all of them while a field they need holds no
    // number. A row without a record is left to stand as written.
    QList<int> outdated() const;

private:
    struct Inputs {
        double H1 = 0, H21 = 0, H22 = 0, H23 = 0, DzielnikRpMax = 0;
        int GruntW1Nr = 0;
        double Do = 0;
        design::WartosciWarstw Ciezary{};
        Layer1 warstwa1;
        bool watercourse = false;
        double hc = 0;
        bool operator==(const Inputs&) const = default;
    };

    std::optional<Inputs> current() const;
    void forgetRows(int first, int last);

    const Forms& forms_;
    const design::Design& design_;
    std::map<int, Inputs> records_; // by grid row
};

#pragma once
// What each row of the calculation-point grid was computed from besides the
// point's own inputs (distance, groundwater depth, water column): the soil
// layers, the layer-1 soil parameters and the upper layers' unit weights, the
// borehole diameter and whether the watercourse's water column counts. A row
// computed from other values than the window holds now no longer shows the
// design, and the report must not print it as if it did.

#include <QList>
#include <QStringList>

#include <map>

struct Forms;
namespace design {
struct Design;
}

class CalcPointInputs {
public:
    CalcPointInputs(const Forms& forms, const design::Design& design);

    // The point's row has just been written from the window as it stands.
    void record(int row);

    // The points whose rows were computed from other values than the window
    // holds now, in grid order. A row written since by other means (a project
    // file) has no record and is left to stand as written.
    QList<int> outdated() const;

private:
    struct Inputs {
        double H1 = 0, H21 = 0, H22 = 0, H23 = 0, DzielnikRpMax = 0;
        int GruntW1Nr = 0;
        QStringList fields; // borehole diameter and soil fields, as typed
        bool watercourse = false;
        bool operator==(const Inputs&) const = default;
    };
    struct Record {
        QStringList cells;
        Inputs inputs;
    };

    Inputs current() const;
    QStringList cells(int row) const;

    const Forms& forms_;
    const design::Design& design_;
    std::map<int, Record> records_;
};

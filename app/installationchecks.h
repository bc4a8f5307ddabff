#pragma once
// The installation force and the installation-buckling check as the window
// runs them: read the parameters and the bore path, compute, write the
// results, the warnings and the colours of the trajectory tab. The bore-path
// recomputation and the report run both, always the force first. A field that
// holds no number, like a formula that is undefined, raises a
// design::CalculationError naming what to mend.

#include "design/calculationerror.h"

#include <optional>

struct Forms;
namespace design {
struct Design;
}

class InstallationChecks {
public:
    InstallationChecks(Forms& forms, design::Design& design);

    void ObliczSileInst();
    void ObliczWybInst();

    // Runs both as the bore-path recomputation does: a design that a check
    // cannot compute gets its message on the status line, and that check's
    // result fields (for the force, the buckling's too) are left empty rather
    // than showing numbers of an earlier design.
    // Returns the failure of a field that held no number, which the
    // recomputation also reports in the error box once its picture is drawn.
    std::optional<design::BrakLiczby> runForTrajectory();

    // Empties every result field of both checks: for a path that could not
    // be computed there is nothing to show.
    void clearResults();

private:
    void clearForceResults();
    void clearBucklingResults();

    Forms& forms_;
    design::Design& design_;
};

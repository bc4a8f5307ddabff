#pragma once
// The installation force and the installation-buckling check as the window
// runs them: read the parameters and the bore path, compute, write the
// results, the warnings and the colours of the trajectory tab. The bore-path
// recomputation and the report run both, always the force first.

struct Forms;
namespace design {
struct Design;
}

class InstallationChecks {
public:
    InstallationChecks(Forms& forms, design::Design& design);

    void ObliczSileInst();
    void ObliczWybInst();

    // Empties the results of both checks after a design they cannot compute.
    void clearResults();

private:
    Forms& forms_;
    design::Design& design_;
};

#pragma once
// The calculation-point grid of the drilling-fluid tab at window creation:
// its fourteen titled columns and the first point row, numbered but empty. The
// titles carry CR LF line breaks because the report copies them as they are.

namespace platform {
class StringGrid;
}

void setupCalculationPointGrid(platform::StringGrid& grid);

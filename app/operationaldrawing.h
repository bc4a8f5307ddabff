#pragma once
// The drawing of the tab "Wyboczenie eksploatacyjne" follows two choices of
// the parameters tab: the terrain over the bore and the calculation method.
// Both the terrain and the method switches reload it through this one place.

struct Forms;

// Loads the drawing of the checked terrain into ImgWybEkspl, in the PRCI
// variant or in the ASTM F1962 one; with no terrain checked it keeps the
// picture. A drawing that is missing or no picture raises platform::Error.
void loadOperationalDrawing(Forms& forms, bool prci);

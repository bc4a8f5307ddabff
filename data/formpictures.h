#pragma once
// The three pictures the main window's form carries from its start, compiled into the program as Qt
// resources by the static library wirtan_form_pictures (link it; no Q_INIT_RESOURCE is needed). Their
// sources are the SVG drawings in data/, rendered at build time.

#include <QString>

namespace formpictures {

// The operational-buckling drawing shown until a terrain or method choice loads another: the flat
// ground with the ASTM F1962 path, the state the window starts in (799 x 239).
QString imgWybEkspl();
// The layer scheme of the drilling-fluid tab (166 x 248).
QString image3();
// The emblem of the about panel (170 x 120).
QString image2();

} // namespace formpictures

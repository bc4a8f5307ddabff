#pragma once
// State the platform keeps for one window (its error box, its active
// control) lives in a plain QObject the window owns, so it goes away with the
// window, whatever other windows are made or dropped meanwhile.

#include <QObject>

namespace platform::detail {

// The window's own state object of that kind; nullptr when it has none yet.
template <typename State> State* stateOf(const QObject& window)
{
    for (QObject* child : window.children()) {
        if (auto* state = dynamic_cast<State*>(child))
            return state;
    }
    return nullptr;
}

} // namespace platform::detail

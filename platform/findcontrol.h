#pragma once
// Looks a named control up in the window; a missing control is a defect of
// the forms, reported with its name.

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace platform {

template <typename T> T& control(const QWidget& root, const char* name)
{
    if (T* found = root.findChild<T*>(QString::fromUtf8(name)))
        return *found;
    throw std::logic_error(std::string("missing control ") + name);
}

} // namespace platform

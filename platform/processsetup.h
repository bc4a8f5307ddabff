#pragma once
// The settings of the whole process that the program runs with, made before
// anything else: the program's main calls setUpProcess first, and a test that
// checks the program as it runs makes the same call.

namespace platform {

// A write beyond the process's file-size limit fails like a write to a full
// disk, so the save reports it and the window stays with its data; left to
// its default, the signal sent for such a write would end the program on the
// spot.
void setUpProcess();

} // namespace platform

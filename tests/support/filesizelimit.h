#pragma once
// A file-size limit on the test's own process, as a disk that fills up: a
// write beyond it fails with the bytes before it written.

#include "platform/processsetup.h"

#include <sys/resource.h>

// Lets no file of this process grow past the limit while it lives: a write
// beyond it fails as on a full disk. The process is set up as the program
// sets itself up, which keeps such a write from ending it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        platform::setUpProcess();
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

/*
 * Ignores SIGXFSZ, so writes past the file-size limit return errors.
 */
#include "platform/processsetup.h"

#include <csignal>

namespace platform {

void setUpProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform

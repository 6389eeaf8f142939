#include "fetch/helper_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tallyfin {
namespace {

// Whether nobody is left to read `fd`: a pipe whose reading end has been closed everywhere.
bool readerGone(int fd) {
    pollfd writable{.fd = fd, .events = POLLOUT, .revents = 0};
    return poll(&writable, 1, 0) == 1 && (writable.revents & POLLERR) != 0;
}

}  // namespace

bool lockDownHelperProcess() {
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) != 0) {
        return false;
    }
    // An app that ended before the line above sent no signal. Its number is no help here (the
    // helper never learnt it, and the new parent may be a session's reaper rather than init),
    // but its end closed the only reading end of standard output, and the kernel closes a
    // process's files before it hands its children on.
    return !readerGone(STDOUT_FILENO);
}

}  // namespace tallyfin

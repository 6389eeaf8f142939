#include "fetch/helper_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tallyfin {
namespace {

enum Finding { lockedDown = 10, refused, stillDumpable, noDeathSignal };

// Runs lockDownHelperProcess() in a child whose standard output is a pipe, read by this process
// or by nobody, and tells what became of the child.
int lockDownWithReader(bool readerOpen) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return -1;
    }
    if (!readerOpen) {
        close(pipe[0]);
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        if (readerOpen) {
            close(pipe[0]);
        }
        close(pipe[1]);
        if (!lockDownHelperProcess()) {
            _exit(refused);
        }
        int deathSignal = 0;
        prctl(PR_GET_PDEATHSIG, &deathSignal, 0, 0, 0);
        if (prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) {
            _exit(stillDumpable);
        }
        _exit(deathSignal == SIGKILL ? lockedDown : noDeathSignal);
    }
    close(pipe[1]);
    int status = 0;
    waitpid(child, &status, 0);
    if (readerOpen) {
        close(pipe[0]);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HelperProcessTest, TakesNoCoreDumpAndDiesWithTheApp) {
    EXPECT_EQ(lockDownWithReader(true), lockedDown);
}

TEST(HelperProcessTest, GivesUpWhenTheAppIsAlreadyGone) {
    // The app's end closed the only reading end of the helper's output.
    EXPECT_EQ(lockDownWithReader(false), refused);
}

}  // namespace
}  // namespace tallyfin

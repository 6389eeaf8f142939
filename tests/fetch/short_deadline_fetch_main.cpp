// The loopback build's fetch helper with a request deadline of five seconds instead of sixty, so
// that a test can watch a whole fetch end at that deadline.
#include <chrono>

#include "fetch/fetch_helper_run.h"
#include "this_build.h"

int main(int argc, char**) {
    tallyfin::runFetchHelper(argc, tallyfin::thisBuild(), std::chrono::seconds(5));
}

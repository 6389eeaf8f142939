// tallyfin-fetch: one whole usage fetch, run by the app as a process of its own for each refresh.
// It reads the access token, asks the usage endpoint with the usage service's attempts, waits,
// proxies and redirect rules, writes its report (usage/fetch_report.h) to standard output and
// exits 0. The token and the TLS stack live here for the seconds this takes; the app, which runs
// all day, never holds the one nor maps the other.
#include "fetch/fetch_helper_run.h"
#include "this_build.h"

int main(int argc, char**) {
    tallyfin::runFetchHelper(argc, tallyfin::thisBuild());
}

# Build-time settings of the app. Everything the app is told about its world is fixed here,
# since it reads no configuration, environment variables or arguments at run time.

set(TALLYFIN_USAGE_ORIGIN "https://chatgpt.com" CACHE STRING
    "Scheme, host and optional port of the Codex usage endpoint (absolute https URL, no path)")
set(TALLYFIN_CA_BUNDLE "" CACHE FILEPATH
    "PEM file that replaces the system trust store (test and demo builds only); empty uses the system store")
set(TALLYFIN_SUPPORT_URL "" CACHE STRING
    "Address encoded in the About card's QR code; empty leaves the QR code out")
option(TALLYFIN_RECORD_VERSION "Record the project version as the app's short version" ON)
option(TALLYFIN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(TALLYFIN_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(NOT TALLYFIN_USAGE_ORIGIN MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?$"
   AND NOT TALLYFIN_USAGE_ORIGIN MATCHES "^https://\\[[0-9A-Fa-f:.]+\\](:[0-9]+)?$")
    message(FATAL_ERROR
        "TALLYFIN_USAGE_ORIGIN must be an absolute https URL made of scheme, host and optional "
        "port, such as https://chatgpt.com; got '${TALLYFIN_USAGE_ORIGIN}'")
endif()

if(TALLYFIN_CA_BUNDLE AND NOT IS_ABSOLUTE "${TALLYFIN_CA_BUNDLE}")
    message(FATAL_ERROR "TALLYFIN_CA_BUNDLE must be an absolute path; got '${TALLYFIN_CA_BUNDLE}'")
endif()

if(TALLYFIN_RECORD_VERSION)
    set(TALLYFIN_SHORT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
else()
    set(TALLYFIN_SHORT_VERSION "")
endif()

set(TALLYFIN_APP_ID "app.tallyfin.Tallyfin")

# The fetch helpers' folder, and the way to it from the apps' folder. The build tree lays the two
# out the same way, so an app finds its helper beside itself wherever it runs from.
set(TALLYFIN_HELPER_DIR "${CMAKE_INSTALL_LIBEXECDIR}/tallyfin")
file(RELATIVE_PATH TALLYFIN_HELPER_DIR_FROM_APP
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/tallyfin")
set(TALLYFIN_FETCH_HELPER "${TALLYFIN_HELPER_DIR_FROM_APP}/tallyfin-fetch")

# The compiled catalogues' folder, and the way to it from the apps' folder, laid out alike in the
# build tree.
set(TALLYFIN_TRANSLATIONS_DIR "${CMAKE_INSTALL_DATADIR}/tallyfin/translations")
file(RELATIVE_PATH TALLYFIN_TRANSLATIONS_DIR_FROM_APP
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tallyfin/translations")

# The real programs read no environment variable for their endpoint.
set(TALLYFIN_USAGE_PORT_VARIABLE "")

# tallyfin-loopback and tallyfin-loopback-fetch, the app and its helper as the demo, the bench and
# the tests run them, are told of a usage server on this machine and trust the CA the build makes
# in <build>/loopback-ca, instead of the settings of the real ones. The server takes a free port
# for each run, which the helper reads from the environment variable TALLYFIN_LOOPBACK_PORT (the
# app hands its environment on), so that two runs of one build never meet on a port.
if(BUILD_TESTING)
    set(TALLYFIN_LOOPBACK_CA_FOLDER ${CMAKE_BINARY_DIR}/loopback-ca)
    set(TALLYFIN_LOOPBACK_SETTINGS
        TALLYFIN_USAGE_ORIGIN "https://127.0.0.1"
        TALLYFIN_USAGE_PORT_VARIABLE "TALLYFIN_LOOPBACK_PORT"
        TALLYFIN_CA_BUNDLE "${TALLYFIN_LOOPBACK_CA_FOLDER}/ca.pem"
        TALLYFIN_FETCH_HELPER "${TALLYFIN_HELPER_DIR_FROM_APP}/tallyfin-loopback-fetch")
endif()

# Gives the program `target` the settings above as a header of its own, this_build.h, that only
# its sources see. Pairs of a setting's name and a value after the target replace that setting
# for this program alone, as the loopback builds do with the usage origin and the CA bundle.
function(tallyfin_give_build_settings target)
    set(overrides ${ARGN})
    while(overrides)
        list(POP_FRONT overrides name value)
        set(${name} "${value}")
    endwhile()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-settings)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/this_build.h.in ${folder}/this_build.h @ONLY)
    target_include_directories(${target} PRIVATE ${folder})
endfunction()

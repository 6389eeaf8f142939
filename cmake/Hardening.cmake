# The hardening Debian builds its own packages with (dpkg-buildflags with hardening=+all), for the
# optimised builds that users run. Not in Debug builds: fortified functions need optimisation,
# and the sanitizer builds check more than they would.
set(TALLYFIN_HARDENED_CONFIGS "$<CONFIG:Release,MinSizeRel>")
set(TALLYFIN_HARDENING_FLAGS
    -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection)
add_compile_options("$<${TALLYFIN_HARDENED_CONFIGS}:${TALLYFIN_HARDENING_FLAGS}>")
add_link_options("$<${TALLYFIN_HARDENED_CONFIGS}:LINKER:-z,relro;LINKER:-z,now>")

# The Debian package that `make package` builds with CPack: the files the install rules put under
# /usr, the copyright and changelog Debian's policy asks for, and the control fields.

set(TALLYFIN_MAINTAINER "The Tallyfin developers <developers@tallyfin.app>")
set(TALLYFIN_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tallyfin)

configure_file(data/debian/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${TALLYFIN_PACKAGE_DOCDIR})

# The package is native (its version has no Debian revision), so its changelog is changelog.gz.
execute_process(COMMAND date --utc --rfc-email --date "${TALLYFIN_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE TALLYFIN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/debian/changelog.in changelog @ONLY)
find_program(TALLYFIN_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    COMMAND ${TALLYFIN_GZIP} -9 --no-name --keep --force ${CMAKE_CURRENT_BINARY_DIR}/changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
    VERBATIM)
add_custom_target(tallyfin_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${TALLYFIN_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyfin)
set(CPACK_PACKAGE_VENDOR "The Tallyfin developers")
set(CPACK_PACKAGE_CONTACT "${TALLYFIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Codex allowance left, at a glance in the desktop panel")
# No double quotes: CPack 3.25 garbles them in the control file.
set(CPACK_PACKAGE_DESCRIPTION [[
Tallyfin shows how much of your Codex allowance is left as a short coloured
title in the panel of your desktop, such as Codex H73%/D12%/W56%: the share
left of the 5-hour allowance, the daily pace of weekly use, and the share left
of the weekly allowance. A click opens a panel with progress bars, countdowns
to the next reset, a weekly pace verdict and the credits.

It reads the access token of a Codex sign-in on the same computer, refreshes
every five minutes and keeps the last good figures when a refresh fails.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the staging step creates would otherwise follow the umask of whoever packages.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl only recommends the system's trust store, and without it no request can succeed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS ca-certificates)
# libproxy reads only the environment's proxy variables by itself; its plugins read GNOME's and
# KDE's proxy settings and run PAC files. A Wayland session without XWayland needs Qt's Wayland
# platform plugin; the app says so when it is missing. X11 sessions and those with XWayland do
# without it. Qt's own catalogues translate the few texts Qt draws itself, such as a line edit's
# menu; the app's own words come with the package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libproxy1-plugin-gsettings, libproxy1-plugin-kconfig, libproxy1-plugin-webkit, qt6-wayland, qt6-translations-l10n")
# GNOME Shell shows status notifier items only with this extension; without it the app shows its
# own strip.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gnome-shell-extension-appindicator)

include(CPack)

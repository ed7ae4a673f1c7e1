# The Debian package, built by `cpack -G DEB` in a configured tree (scripts/package does both). It holds what
# `cmake --install` installs, under /usr; dpkg-shlibdeps works out the Qt and C++ runtime packages it depends on.

set(CPACK_PACKAGE_NAME blinkora)
set(CPACK_PACKAGE_VENDOR "Blinkora developers")
set(CPACK_PACKAGE_CONTACT "Blinkora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for reading Morse code sent by a signal lamp")
# Lines of at most 72 characters, as in any Debian description.
set(CPACK_PACKAGE_DESCRIPTION
    "Type a text, or fill the memo with random drill groups, press Start,
and the lamp flashes it character by character with exact, adjustable
timing, with an optional click at every flash. A transceiver window
can follow a text file as it grows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the standard buttons, the command line's help) in the languages the program is translated into.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)

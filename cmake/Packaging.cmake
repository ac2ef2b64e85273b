# The Debian package (cpack -G DEB): what `cmake --install` puts under /usr, with the libraries
# the programs link found by dpkg-shlibdeps and what they load at run time named here.
set(CPACK_PACKAGE_NAME torvextool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Torvex")
set(CPACK_PACKAGE_CONTACT "TorvexTool maintainers <torvextool@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "servo motor sizing for one point-to-point move")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "TorvexTool sizes a servo drive: one of fifteen motors, up to two reducers, a belt,\n"
       "ball screw or rotary table mechanism and one move. It computes the reflected inertia,\n"
       "the torque parts and the move, judges the case and simulates it as speed and torque\n"
       "graphs. Includes torvex-calc, which sizes case files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the Japanese font the window is drawn
# with and Qt's own Japanese texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)

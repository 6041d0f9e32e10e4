# `cpack -G DEB` in the build folder builds an installable Debian package of
# the programs, the manual and the desktop files, and beside it a debug
# package with the programs' debug information. The program package's
# dependencies are the runtime libraries the programs link, worked out by
# dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME zevpc)
set(CPACK_PACKAGE_VENDOR "Tavomi Instruments GmbH")
set(CPACK_PACKAGE_CONTACT "ZEV-PC developers <zevpc@tavomi.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Companion program of the ZEV field-strength meter")
set(CPACK_PACKAGE_DESCRIPTION
  "Remote-controls the ZEV field-strength meter over a serial port, keeps its measurements in a database, exports and prints them, edits and transfers its configuration and updates its firmware. Includes zevpc-cli for scripting and zev-sim, a virtual instrument.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime debug)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME zevpc)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon plugins at run time; no linked library names them.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libqt6svg6")
# Opening files and help through the desktop; Qt's own texts (standard buttons) in other languages.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_DEBUG_PACKAGE_NAME zevpc-dbgsym)
set(CPACK_DEBIAN_DEBUG_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DEBUG_PACKAGE_DEPENDS "zevpc (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DEBUG_DESCRIPTION "Debug information of the ZEV-PC programs, for gdb and crash reports")
# The programs are stripped as they are installed (ZevInstallProgram.cmake);
# stripping again here would empty the debug package.
set(CPACK_STRIP_FILES OFF)
include(CPack)

# The Debian package (tools/package): what the install rules put under /usr, with its
# dependencies read off the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendrako)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(VENDRAKO_MAINTAINER "Vendrako developers <vendrako@example.org>"
    CACHE STRING "The maintainer the Debian package names")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VENDRAKO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logbook of motor vehicles' fuellings and costs")
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Vendrako keeps the fuellings, costs, oil changes, other part changes and
notes of one or more motor vehicles. It works out the fuel consumption and the
prices, warns when an oil change or another part change falls due, checks the
entries for implausible ones and writes statistics, reports and graphs.
Archives can be protected by a password. The program speaks Slovak, Czech and
English and comes with a calculator, a name-day calendar, a diary, a timer
clock, a notepad and a file search.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time rather than linked, so no library names them: the theme's pictures of the
# commands, and Qt's own texts in Slovak and Czech.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adwaita-icon-theme, qt6-translations-l10n")
include(CPack)

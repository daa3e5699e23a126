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
set(run_time_packages adwaita-icon-theme qt6-translations-l10n)

# The package of this machine that holds FILE, or nothing.
function(vendrako_package_of file var)
  execute_process(COMMAND ${DPKG_QUERY} -S "${file}" OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  # "libqt6svg6:amd64: /usr/lib/...": the name without its architecture.
  if(NOT failed AND owner MATCHES "^([^:,]+)")
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()
# Qt's SVG plugins draw every picture, and Qt loads them at run time, so neither does a library
# name them. Where the SVG library's package holds them (Debian 12), its dependency brings them;
# where they are a package of their own (Debian 13), the program depends on that one too.
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  get_target_property(svg_library Qt6::Svg LOCATION)
  vendrako_package_of("${svg_library}" svg_library_package)
  foreach(plugin iconengines/libqsvgicon.so imageformats/libqsvg.so)
    vendrako_package_of("${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}" plugin_package)
    if(NOT plugin_package)
      message(WARNING "No package of this machine holds Qt's SVG plugin ${plugin}, so the "
                      "Debian package cannot name it: tools/install-deps package installs it")
      break()
    elseif(NOT plugin_package STREQUAL svg_library_package)
      list(APPEND run_time_packages ${plugin_package})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES run_time_packages)
endif()
list(JOIN run_time_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)

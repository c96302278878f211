# SPDX-License-Identifier: MIT
# Debian packages through CPack, one per install component (scripts/build-packages):
#   runtime -> libipedit1, dev -> libipedit-dev, designer -> ipedit-designer-plugin,
#   python -> python3-ipedit, quick -> qml6-module-ipedit (when those modules are built).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ipedit)
set(CPACK_PACKAGE_VENDOR "The IPEdit developers")
set(CPACK_PACKAGE_CONTACT "The IPEdit developers <ipedit-developers@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IPv4 address editor widget for Qt 6")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A Debian revision: the packaging is ours, beside the upstream version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps finds the libraries' own dependencies; the packages of this project depend on
# each other through their components.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/IPEdit)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# CMake 3.25 reads only the global variable; only libipedit1 holds a shared library with a soname.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libipedit1)
# The loader's cache is refreshed by libc's trigger; the ldconfig calls CPack writes into the
# maintainer scripts are taken out after packaging (IPEditDebTrigger.cmake).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/IPEditDebTrigger.cmake)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "IPv4 address editor widget for Qt 6 - shared library\n The qIPEdit widget and its item delegate, with their translations.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libipedit-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "IPv4 address editor widget for Qt 6 - development files\n Headers and the CMake package IPEdit.")

if(TARGET IPEditDesignerPlugin)
    list(APPEND CPACK_COMPONENTS_ALL designer)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME ipedit-designer-plugin)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
    set(CPACK_COMPONENT_DESIGNER_DEPENDS runtime)
    set(CPACK_COMPONENT_DESIGNER_DESCRIPTION
        "IPv4 address editor widget for Qt 6 - Qt Designer plugin")
endif()

if(TARGET IPEditPython)
    list(APPEND CPACK_COMPONENTS_ALL python)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-ipedit)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
    # The extension module is built for one interpreter version (its file name says which).
    string(REPLACE "." ";" python_version ${IPEDIT_PYTHON_VERSION})
    list(GET python_version 0 python_major)
    list(GET python_version 1 python_minor)
    math(EXPR python_next_minor "${python_minor} + 1")
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
        "python3 (>= ${IPEDIT_PYTHON_VERSION}~), python3 (<< ${python_major}.${python_next_minor}), python3-pyqt6 (>= 6.4)")
    set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)
    set(CPACK_COMPONENT_PYTHON_DESCRIPTION
        "IPv4 address editor widget for Qt 6 - PyQt6 module\n The module IPEdit for Python 3 and PyQt6.")
endif()

if(TARGET IPEditQuickPlugin)
    list(APPEND CPACK_COMPONENTS_ALL quick)
    set(CPACK_DEBIAN_QUICK_PACKAGE_NAME qml6-module-ipedit)
    set(CPACK_DEBIAN_QUICK_PACKAGE_SECTION libs)
    # What import QtQuick and QtQuick.Controls load at run time (QML_IMPORT_TRACE=1): Debian's
    # packages of those two modules leave WorkerScript and Templates out of their dependencies.
    set(CPACK_DEBIAN_QUICK_PACKAGE_DEPENDS
        "qml6-module-qtquick (>= 6.4), qml6-module-qtquick-controls (>= 6.4), qml6-module-qtquick-templates (>= 6.4), qml6-module-qtqml-workerscript (>= 6.4)")
    set(CPACK_COMPONENT_QUICK_DESCRIPTION
        "IPv4 address editor for Qt Quick - QML module\n The QML module IPEdit with the AddressField type.")
endif()

# Every package carries the licence as a machine-readable copyright file and a changelog.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${license_text}")
set(copyright_holder ${CMAKE_MATCH_1})
string(REGEX REPLACE "^MIT License\n+Copyright[^\n]*\n+" "" license_body "${license_text}")
string(STRIP "${license_body}" license_body)
string(REGEX REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REGEX REPLACE "\n" "\n " license_body "${license_body}")
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
file(WRITE ${debian_dir}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: IPEdit\n\n"
     "Files: *\nCopyright: ${copyright_holder}\nLicense: Expat\n ${license_body}\n")
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${debian_dir}/changelog.Debian
     "ipedit (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium\n\n"
     "  * Packaged with CPack from the upstream release ${PROJECT_VERSION}.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${changelog_date}\n")
execute_process(COMMAND gzip -9nf ${debian_dir}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.Debian.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
            COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)

# SPDX-License-Identifier: MIT
# Debian packages through CPack, one per install component (scripts/build-packages):
#   runtime -> libipedit1, dev -> libipedit-dev, designer -> ipedit-designer-plugin,
#   python -> python3-ipedit (when the module is built).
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
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# dpkg-shlibdeps finds the libraries' own dependencies; the packages of this project depend on
# each other through their components.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/IPEdit)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libipedit1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS ON)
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
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3-pyqt6 (>= 6.4)")
    set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)
    set(CPACK_COMPONENT_PYTHON_DESCRIPTION
        "IPv4 address editor widget for Qt 6 - PyQt6 module\n The module IPEdit for Python 3 and PyQt6.")
endif()

include(CPack)

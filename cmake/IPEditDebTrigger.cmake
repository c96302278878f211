# SPDX-License-Identifier: MIT
# Run by CPack after it has made the packages: CPackDeb writes postinst and postrm scripts that
# call ldconfig for a package with a library in /usr/lib; libipedit1 activates libc's ldconfig
# trigger instead (its triggers file), so those two scripts are taken out of it again.
find_program(dpkg_deb dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${package} NAME)
    if(NOT name MATCHES "^libipedit1_")
        continue()
    endif()
    set(tree ${CPACK_TEMPORARY_DIRECTORY}/repack-${name})
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    foreach(script postinst postrm)
        if(EXISTS ${tree}/DEBIAN/${script})
            file(READ ${tree}/DEBIAN/${script} text)
            string(REGEX REPLACE "#!/bin/sh|set -e|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then|ldconfig|fi|[ \t\n]"
                   "" rest "${text}")
            if(rest STREQUAL "")
                file(REMOVE ${tree}/DEBIAN/${script})
            else()
                message(FATAL_ERROR "${name}: ${script} does more than call ldconfig:\n${text}")
            endif()
        endif()
    endforeach()
    execute_process(COMMAND ${dpkg_deb} --root-owner-group --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()

# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a desktop application: `cmake --install` puts the program,
# its menu entry, its icon in every theme size and its software-centre
# description in place; `cpack` makes a Debian package of the same files.
include(GNUInstallDirs)

set(BREVIX_APP_ID org.telvaro.BrevixSetup)
# The sizes icon themes ask for: the 16 × 16 and 32 × 32 drawings, their
# whole-number enlargements (48 from 16; 64, 96, 128, 256 from 32), and 22
# and 24, which are the 16 × 16 drawing with a clear margin, since neither is
# a whole multiple of a drawing and a smooth resampling would blur it.
set(BREVIX_ICON_SIZES 16 22 24 32 48 64 96 128 256)

install(TARGETS brevix-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BREVIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BREVIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_executable(enlargeicon ${CMAKE_CURRENT_LIST_DIR}/enlargeicon.cpp)
target_link_libraries(enlargeicon PRIVATE Qt6::Core Qt6::Gui)
if(BREVIX_SANITIZE)
    # A build step, not a part of the program: it must not fail the build on
    # what the sanitizers find in the image plugins.
    target_compile_options(enlargeicon PRIVATE -fno-sanitize=all)
    target_link_options(enlargeicon PRIVATE -fno-sanitize=all)
endif()

set(brevix_icon_folder ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(brevix_icons)
foreach(size IN LISTS BREVIX_ICON_SIZES)
    list(APPEND brevix_icons ${brevix_icon_folder}/${size}x${size}/apps/${BREVIX_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${brevix_icons}
    COMMAND enlargeicon ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/setup.ico ${brevix_icon_folder}
            ${BREVIX_APP_ID} ${BREVIX_ICON_SIZES}
    DEPENDS enlargeicon ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/setup.ico
    COMMENT "Making the setup icon in every icon theme size"
    VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${brevix_icons})
install(DIRECTORY ${brevix_icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevix-setup)
set(CPACK_PACKAGE_VENDOR "Brevix setup simulator developers")
set(CPACK_PACKAGE_CONTACT "Brevix setup simulator developers <developers@telvaro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plays through the setup of a fictional office suite")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A setup program of around the year 2000 for the office suite Telvaro Brevix 2000, played on screen "
    "from the preparation window to the closing message. Nothing is installed, copied or written. "
    "All texts are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt, C++ and C libraries the program links, with the versions it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

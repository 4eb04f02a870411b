# SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a desktop application: `cmake --install` puts the program,
# its menu entry, its icon in every theme size, its software-centre
# description, its manual page, copyright file and changelog in place; `cpack`
# makes a Debian package of the same files.
include(GNUInstallDirs)

set(BREVIX_APP_ID org.telvaro.BrevixSetup)
# The sizes icon themes ask for: the 16 × 16 and 32 × 32 drawings, their
# whole-number enlargements (48 from 16; 64, 96, 128, 256 from 32), and 22
# and 24, which are the 16 × 16 drawing with a clear margin, since neither is
# a whole multiple of a drawing and a smooth resampling would blur it.
set(BREVIX_ICON_SIZES 16 22 24 32 48 64 96 128 256)

# The package's name and maintainer, also named by its changelog and copyright file.
set(CPACK_PACKAGE_NAME brevix-setup)
set(CPACK_PACKAGE_CONTACT "Brevix setup simulator developers <developers@telvaro.example>")

# The time the sources were made, for every date and file time the build and
# the package write: SOURCE_DATE_EPOCH when the builder gives one, else the
# time of the commit, so that two builds of one commit are the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(BREVIX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git log -1 --format=%ct
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        OUTPUT_VARIABLE BREVIX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE brevix_git_result ERROR_QUIET)
    if(NOT brevix_git_result EQUAL 0)
        set(BREVIX_SOURCE_DATE_EPOCH "")
    endif()
    # A new commit configures again, so that the time follows it.
    execute_process(COMMAND git rev-parse --absolute-git-dir
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        OUTPUT_VARIABLE brevix_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git symbolic-ref -q HEAD
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        OUTPUT_VARIABLE brevix_git_branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git rev-parse --path-format=absolute --git-common-dir
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        OUTPUT_VARIABLE brevix_git_common OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    foreach(file IN ITEMS "${brevix_git_dir}/HEAD" "${brevix_git_common}/${brevix_git_branch}"
                          "${brevix_git_common}/packed-refs")
        if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
        endif()
    endforeach()
endif()
if(BREVIX_SOURCE_DATE_EPOCH)
    # The resource compiler stamps each file with this time instead of the
    # checkout's; cpack dates the archive members with it.
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BREVIX_SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${BREVIX_SOURCE_DATE_EPOCH}")
else()
    message(WARNING "No SOURCE_DATE_EPOCH and no commit: the package will carry today's dates")
endif()
string(TIMESTAMP BREVIX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# A game in Debian's sense, a thing to pass the time with: the program goes
# where games go (on every user's path in Debian), its manual page to section 6.
set(BREVIX_INSTALL_PROGRAMDIR games CACHE STRING
    "Where the program goes under the prefix (games, or bin for a prefix such as ~/.local)")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS brevix-setup RUNTIME DESTINATION ${BREVIX_INSTALL_PROGRAMDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BREVIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(brevix_packaging ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${BREVIX_APP_ID}.metainfo.xml.in
               ${brevix_packaging}/${BREVIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${brevix_packaging}/${BREVIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian keeps them: at the
# highest level, without a name or a time in the gzip header.
configure_file(${CMAKE_CURRENT_LIST_DIR}/brevix-setup.6.in ${brevix_packaging}/brevix-setup.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${brevix_packaging}/changelog @ONLY)
set(brevix_compressed)
foreach(file IN ITEMS brevix-setup.6 changelog)
    add_custom_command(OUTPUT ${brevix_packaging}/${file}.gz
        COMMAND gzip -9 -n -k -f ${file}
        DEPENDS ${brevix_packaging}/${file}
        WORKING_DIRECTORY ${brevix_packaging}
        VERBATIM)
    list(APPEND brevix_compressed ${brevix_packaging}/${file}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${brevix_compressed})
install(FILES ${brevix_packaging}/brevix-setup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file in the machine-readable form, with the one copy of the
# font licence that is not among Debian's common licences.
set(brevix_ofl ${CMAKE_CURRENT_SOURCE_DIR}/LICENSES/OFL-1.1.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${brevix_ofl})
file(READ ${brevix_ofl} BREVIX_OFL_TEXT)
string(STRIP "${BREVIX_OFL_TEXT}" BREVIX_OFL_TEXT)
string(REPLACE "\n" "\n " BREVIX_OFL_TEXT " ${BREVIX_OFL_TEXT}")
# Each blank line becomes " .". Twice, because a replacement does not see the
# line break it has just written, which the next blank line begins with.
string(REPLACE "\n \n" "\n .\n" BREVIX_OFL_TEXT "${BREVIX_OFL_TEXT}")
string(REPLACE "\n \n" "\n .\n" BREVIX_OFL_TEXT "${BREVIX_OFL_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${brevix_packaging}/copyright @ONLY)
set(brevix_docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${brevix_packaging}/copyright ${brevix_packaging}/changelog.gz DESTINATION ${brevix_docdir})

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
set(CPACK_PACKAGE_VENDOR "Brevix setup simulator developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plays through the setup of a fictional office suite")
# Debian's long description: lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A setup program of around the year 2000 for the office suite Telvaro\n"
    "Brevix 2000, played on screen from the preparation window to the closing\n"
    "message: the customer, licence, destination and component pages, a\n"
    "progress window, a restart question, and an abort question from every page.\n"
    "\n"
    "Nothing is installed, copied or written, and the program reads no files.\n"
    "All texts are in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt, C++ and C libraries the program links, with the versions it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# cpack itself dates the archive and its members by SOURCE_DATE_EPOCH.
if(BREVIX_SOURCE_DATE_EPOCH)
    file(CONFIGURE OUTPUT ${brevix_packaging}/CPackEnvironment.cmake
        CONTENT "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n    set(ENV{SOURCE_DATE_EPOCH} @BREVIX_SOURCE_DATE_EPOCH@)\nendif()\n"
        @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE ${brevix_packaging}/CPackEnvironment.cmake)
endif()
include(CPack)

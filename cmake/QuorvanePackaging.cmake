# Install rules and the Debian package. `cmake --install` puts both programs into bin/, and the
# desktop entry, the icons, the AppStream metadata, the manual page and the package documents
# under share/; `cpack -G DEB` packs the same tree. The version comes from project() only.
if(WIN32)
    # The ZIP of the command line, from the cross build; a build on Windows itself deploys the
    # window with Qt's windeployqt instead (README, Building on Windows).
    if(CMAKE_CROSSCOMPILING)
        include(QuorvaneWindowsPackaging)
    endif()
    return()
endif()
include(GNUInstallDirs)
# Installing (and packing) needs only what the build made; it does not build every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(packaging_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(app_id org.quorvane.Quorvane)

install(TARGETS quorvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quorvane)
    install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${packaging_source}/${app_id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${packaging_source}/${app_id}.metainfo.xml
                   ${packaging_build}/${app_id}.metainfo.xml @ONLY)
    install(FILES ${packaging_build}/${app_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${packaging_source}/icons/${app_id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${packaging_source}/icons/quorvane-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${app_id}.png)
    endforeach()
endif()

# The manual page and the Debian changelog are installed compressed, without a time stamp in
# the gzip header, so that two builds give the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(quorvane_gzip_document source output)
    configure_file(${source} ${packaging_build}/${output} @ONLY)
    add_custom_command(OUTPUT ${packaging_build}/${output}.gz
                       COMMAND ${GZIP_PROGRAM} -9nfk ${packaging_build}/${output}
                       DEPENDS ${packaging_build}/${output} VERBATIM)
    set(compressed_documents ${compressed_documents} ${packaging_build}/${output}.gz PARENT_SCOPE)
endfunction()
quorvane_gzip_document(${packaging_source}/quorvane-cli.1 quorvane-cli.1)
quorvane_gzip_document(${packaging_source}/quorvane.1 quorvane.1)
quorvane_gzip_document(${packaging_source}/changelog changelog)
add_custom_target(quorvane_documents ALL DEPENDS ${compressed_documents})

install(FILES ${packaging_build}/quorvane-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET quorvane)
    install(FILES ${packaging_build}/quorvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${packaging_build}/changelog.gz ${packaging_source}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)

set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <quorvane-dev@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics workbench for match odds and replay tallies")
set(CPACK_PACKAGE_DESCRIPTION [[
Quorvane simulates, on all cores, how likely a player with a given
per-game win rate is to win matches, sets, a sweep of win rates or a
long challenge, shows the exact values the simulations converge to,
and tallies a folder tree of replay files into a spreadsheet. The
window is in Japanese; quorvane-cli runs the same jobs from a terminal.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from the binaries (dpkg-shlibdeps); the fonts and Qt's
# Japanese translations are read at run time, which no binary shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)

# The Windows package of the cross build: `cpack -G ZIP` in build-windows/ packs quorvane-cli.exe with the README,
# the licence and the notices of the libraries built into the program into
# quorvane-cli-VERSION-windows-x64.zip, all in one folder of that name. (The window is built on
# Windows itself, with Qt's own deployment tool: README, Building on Windows.)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(packaging_source ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# The licences of what the program links statically, from the Debian packages that hold those
# libraries: the JSON headers, MinGW-w64's runtime and threads, GCC's runtime. SQLite is in the
# public domain.
set(QUORVANE_NOTICE_PACKAGES nlohmann-json3-dev mingw-w64-x86-64-dev gcc-mingw-w64-base
    CACHE STRING "Debian packages whose copyright files become the notices of the ZIP")
set(notices "Quorvane's Windows program has these libraries built in; their licences follow.\n")
string(APPEND notices "SQLite, whose amalgamation is built in too, is in the public domain.\n")
foreach(package ${QUORVANE_NOTICE_PACKAGES})
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
        message(FATAL_ERROR "No copyright file of ${package} for the package's notices")
    endif()
    file(READ ${copyright} text)
    string(APPEND notices "\n==== ${package} (Debian's copyright file) ====\n\n${text}")
endforeach()
file(WRITE ${packaging_build}/THIRD-PARTY-NOTICES.txt "${notices}")

install(TARGETS quorvane-cli RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${packaging_source}/copyright DESTINATION . RENAME LICENCE.txt)
install(FILES ${packaging_build}/THIRD-PARTY-NOTICES.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quorvane-cli)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_FILE_NAME quorvane-cli-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

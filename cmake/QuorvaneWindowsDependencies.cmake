# What a Windows build links, from the sources Debian and the npm registry ship (nothing else is
# downloaded): GoogleTest from Debian's googletest source package, the nlohmann-json headers of
# nlohmann-json3-dev, and the SQLite amalgamation that tools/fetch-sqlite.sh unpacks and checks.
# Each becomes the target the Linux build finds on the system, so the layers link the same names.
set(QUORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(QUORVANE_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json headers")
set(QUORVANE_SQLITE_SOURCE "" CACHE PATH "Folder with sqlite3.c and sqlite3.h")

if(NOT EXISTS ${QUORVANE_SQLITE_SOURCE}/sqlite3.c)
    message(FATAL_ERROR "QUORVANE_SQLITE_SOURCE must hold sqlite3.c (tools/fetch-sqlite.sh)")
endif()
add_library(quorvane_sqlite_amalgamation STATIC ${QUORVANE_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(quorvane_sqlite_amalgamation SYSTEM PUBLIC ${QUORVANE_SQLITE_SOURCE})
# Serialised threading, as Debian builds it; the index never loads extensions.
target_compile_definitions(quorvane_sqlite_amalgamation PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
set_target_properties(quorvane_sqlite_amalgamation PROPERTIES LINKER_LANGUAGE C)
add_library(SQLite::SQLite3 ALIAS quorvane_sqlite_amalgamation)

# Copied, so that the cross compiler never sees the host's /usr/include.
set(json_include ${CMAKE_BINARY_DIR}/dependencies/include)
file(COPY ${QUORVANE_JSON_HEADERS} DESTINATION ${json_include})
add_library(quorvane_json INTERFACE)
target_include_directories(quorvane_json SYSTEM INTERFACE ${json_include})
add_library(nlohmann_json::nlohmann_json ALIAS quorvane_json)

if(QUORVANE_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Its own CMake files name the targets GTest::gtest, GTest::gmock, ... as FindGTest does.
    add_subdirectory(${QUORVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

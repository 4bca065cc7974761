# quorvane_system_sources(<list variable>): the files of the list that the target system builds.
# X_win.cpp is the Windows form of X.cpp: a Windows build takes it in place of X.cpp, any other
# build leaves it out.
function(quorvane_system_sources variable)
    set(kept ${${variable}})
    foreach(file ${${variable}})
        if(file MATCHES "^(.*)_win\\.cpp$")
            if(WIN32)
                list(REMOVE_ITEM kept ${CMAKE_MATCH_1}.cpp)
            else()
                list(REMOVE_ITEM kept ${file})
            endif()
        endif()
    endforeach()
    set(${variable} ${kept} PARENT_SCOPE)
endfunction()

# quorvane_add_layer(<name> [PUBLIC deps...] [PRIVATE deps...] [POSIX_ONLY files...]):
# one static library from every .cpp file of the calling folder. POSIX_ONLY names helpers of the
# POSIX forms that have no Windows form, since no Windows form needs them.
function(quorvane_add_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;POSIX_ONLY" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    quorvane_system_sources(sources)
    if(WIN32)
        foreach(file ${ARG_POSIX_ONLY})
            list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        endforeach()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quorvane_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# quorvane_add_tests(<libraries...>): one test program for every *Test.cpp of the calling
# folder, linked with the given libraries, the shared test support and GoogleTest, registered with
# CTest. A folder lists in linux_only_tests the programs that test what only the Linux build has
# (resource limits, fork, FIFOs, ICU), and in linux_only_support the support files only they use;
# a Windows build leaves them out. <program>_linux_only_cases lists the GoogleTest patterns of
# single cases that need what Windows lacks (symbolic links made without a privilege, names
# with bytes or characters NTFS refuses); their programs run on Windows without them. Under Wine each program is one
# CTest test: starting a Windows process costs far more than a Linux one.
function(quorvane_add_tests)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*Test_win.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    quorvane_system_sources(tests)
    quorvane_system_sources(support)
    if(WIN32)
        foreach(file ${linux_only_support})
            list(REMOVE_ITEM support ${CMAKE_CURRENT_SOURCE_DIR}/support/${file})
        endforeach()
    endif()
    foreach(test ${tests})
        get_filename_component(stem ${test} NAME_WE)
        string(REGEX REPLACE "_win$" "" stem ${stem})
        if(WIN32 AND stem IN_LIST linux_only_tests)
            continue()
        endif()
        add_executable(${stem} ${test} ${support})
        target_link_libraries(${stem} PRIVATE ${ARGN} quorvane_test_support GTest::gtest GTest::gmock GTest::gtest_main)
        target_include_directories(${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        if(CMAKE_CROSSCOMPILING)
            set(arguments)
            if(WIN32 AND DEFINED ${stem}_linux_only_cases)
                list(JOIN ${stem}_linux_only_cases ":" excluded)
                set(arguments --gtest_filter=-${excluded})
            endif()
            add_test(NAME ${stem} COMMAND ${stem} ${arguments})
        else()
            gtest_discover_tests(${stem} DISCOVERY_MODE PRE_TEST)
        endif()
    endforeach()
endfunction()

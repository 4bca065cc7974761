# quorvane_add_layer(<name> [PUBLIC deps...] [PRIVATE deps...]):
# one static library from every .cpp file of the calling folder.
function(quorvane_add_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quorvane_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# quorvane_add_tests(<libraries...>): one test program for every *Test.cpp of the calling
# folder, linked with the given libraries, the shared test support and GoogleTest, registered with
# CTest.
function(quorvane_add_tests)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    foreach(test ${tests})
        get_filename_component(stem ${test} NAME_WE)
        add_executable(${stem} ${test} ${support})
        target_link_libraries(${stem} PRIVATE ${ARGN} quorvane_test_support GTest::gtest GTest::gmock GTest::gtest_main)
        target_include_directories(${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        gtest_discover_tests(${stem} DISCOVERY_MODE PRE_TEST)
    endforeach()
endfunction()

# One way to declare a program of the suite. In <folder>/CMakeLists.txt:
#
#     quiralto_program(teacher EXECUTABLE Tirvesk)
#
# declares, from the folder's sources:
#   <folder>_logic          the form logic: <folder>/*.cpp (plain C++, no Qt),
#                           linked to quiralto_form (the module frame and the core)
#   <folder>_tests          its tests: tests/<folder>/*_test.cpp and *_fixture.cpp
#   <folder>_window         the window: <folder>/qt/*.cpp except main.cpp, over quiralto_qt
#   <EXECUTABLE>            the program: <folder>/qt/main.cpp, installed to bin
#   <folder>_window_tests   the window's tests: tests/<folder>_qt/*_test.cpp (offscreen)
#
# Options: LOGIC_LIBRARIES and WINDOW_LIBRARIES add libraries to link;
# WINDOW_SOURCES adds sources to the window (resources); TEST_DEPENDS names
# targets the tests run (quiralto-cli). The window, the program and the
# window tests are left out when QUIRALTO_CORE_ONLY is set.
function(quiralto_program folder)
    cmake_parse_arguments(PROGRAM "" "EXECUTABLE" "LOGIC_LIBRARIES;WINDOW_LIBRARIES;WINDOW_SOURCES;TEST_DEPENDS" ${ARGN})
    if(NOT PROGRAM_EXECUTABLE)
        message(FATAL_ERROR "quiralto_program(${folder}): EXECUTABLE is missing")
    endif()
    set(source_dir ${CMAKE_CURRENT_SOURCE_DIR})
    set(tests_dir ${PROJECT_SOURCE_DIR}/tests)

    file(GLOB logic_sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    add_library(${folder}_logic STATIC ${logic_sources})
    target_link_libraries(${folder}_logic PUBLIC quiralto_form ${PROGRAM_LOGIC_LIBRARIES})
    set_target_properties(${folder}_logic PROPERTIES AUTOMOC OFF)

    file(GLOB test_sources CONFIGURE_DEPENDS ${tests_dir}/${folder}/*_test.cpp ${tests_dir}/${folder}/*_fixture.cpp)
    if(test_sources)
        add_executable(${folder}_tests ${test_sources})
        target_link_libraries(${folder}_tests PRIVATE ${folder}_logic quiralto_test_support GTest::gtest_main)
        quiralto_test_definitions(${folder}_tests)
        gtest_discover_tests(${folder}_tests DISCOVERY_TIMEOUT 60)
        if(PROGRAM_TEST_DEPENDS)
            add_dependencies(${folder}_tests ${PROGRAM_TEST_DEPENDS})
        endif()
    endif()

    if(QUIRALTO_CORE_ONLY)
        return()
    endif()

    file(GLOB window_sources CONFIGURE_DEPENDS ${source_dir}/qt/*.cpp)
    list(REMOVE_ITEM window_sources ${source_dir}/qt/main.cpp)
    add_library(${folder}_window STATIC ${window_sources} ${PROGRAM_WINDOW_SOURCES})
    target_link_libraries(${folder}_window PUBLIC ${folder}_logic quiralto_qt ${PROGRAM_WINDOW_LIBRARIES})

    add_executable(${PROGRAM_EXECUTABLE} ${source_dir}/qt/main.cpp)
    target_link_libraries(${PROGRAM_EXECUTABLE} PRIVATE ${folder}_window)
    install(TARGETS ${PROGRAM_EXECUTABLE} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    file(GLOB window_test_sources CONFIGURE_DEPENDS ${tests_dir}/${folder}_qt/*_test.cpp)
    if(window_test_sources)
        quiralto_window_tests(${folder}_window_tests ${folder}_window ${window_test_sources})
    endif()
endfunction()

# What every test program is told: where the data of the source tree is.
function(quiralto_test_definitions target)
    target_compile_definitions(${target} PRIVATE QUIRALTO_DATA_SOURCE_DIR="${PROJECT_SOURCE_DIR}/data"
                                                 QUIRALTO_TESTS_SOURCE_DIR="${PROJECT_SOURCE_DIR}/tests")
endfunction()

# A test program of windows: GoogleTest cases inside a QApplication, offscreen.
function(quiralto_window_tests name library)
    add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE ${library} quiralto_test_support Qt6::Test GTest::gtest)
    quiralto_test_definitions(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=/tmp")
endfunction()

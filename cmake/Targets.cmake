include(GoogleTest)

function(plimbo_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# plimbo_library(<target> <folder> [USES <public dependency>...] [PRIVATE <hidden dependency>...])
# A static library of every source below a folder.
function(plimbo_library target folder)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    plimbo_sources(sources "${folder}")
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC plimbo_options ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# plimbo_layer(<folder> [USES ...] [PRIVATE ...]): the library plimbo_<folder> of one layer of src/.
function(plimbo_layer folder)
    plimbo_library(plimbo_${folder} ${folder} ${ARGN})
endfunction()

# plimbo_tests(<folder> <dependency>...): the program <folder>_tests, whose tests carry the label <folder>.
function(plimbo_tests folder)
    plimbo_sources(sources "${folder}")
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
    if(PLIMBO_SANITIZE)
        # Tells a dead leak tracer apart from a failed test.
        set_property(TARGET ${folder}_tests PROPERTY CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/sanitized-test")
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder})
endfunction()

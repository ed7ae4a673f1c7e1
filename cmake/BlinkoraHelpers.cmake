# blinkora_add_test(name SOURCES files... LIBS libs... [OWN_MAIN] [ENVIRONMENT vars...] [ARGS arguments...])
# One GoogleTest executable per folder, registered with CTest under its own name, with the shared test support
# (tests/support) on its include path. OWN_MAIN: the sources bring their own main (the windows' tests need a
# QApplication); otherwise GoogleTest's main is linked. ARGS are given to the executable when CTest runs it.
function(blinkora_add_test name)
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;ENVIRONMENT;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support)
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

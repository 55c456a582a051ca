# corvane_add_qtest(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds one Qt Test executable and registers it with CTest, offscreen. No test sets a
# time limit of its own: the one given to ctest (--timeout) applies to all.
function(corvane_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Support headers shared by the tests of several folders.
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  # Helpers of one test folder, shared by the tests in its sub-folders.
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CORVANE_TEST_BIN_DIR}"
    AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen" "CORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "CORVANE_BIN_DIR=${CORVANE_BIN_DIR}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# Adds one test per tst_*.cpp file in the current source folder and its sub-folders, each
# linked with LIBS.
# Tests that need more than that are added with corvane_add_qtest beside the call.
function(corvane_add_qtests_in_folder)
  cmake_parse_arguments(T "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(src ${tests})
    get_filename_component(base "${src}" NAME_WE)
    if(base IN_LIST T_EXCLUDE)
      continue()
    endif()
    corvane_add_qtest(${base} SOURCES "${src}" LIBS ${T_LIBS})
  endforeach()
endfunction()

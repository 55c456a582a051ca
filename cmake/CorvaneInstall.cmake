# corvane_install_application()
# Installs the application folder: what the build places in bin/ (the launcher, its
# libraries, the pop-up program, the device tool and the product content) goes to
# <prefix>/${CORVANE_INSTALL_DIR}, with the launcher linked from <prefix>/bin. Programs and
# libraries are found from the targets whose output is bin/, so a new library there is
# installed without being listed; the benchmark programs run in bin/ too but do not ship.
# Called once at the end of the top-level CMakeLists.txt, when every target exists.
set(CORVANE_INSTALL_DIR "lib/corvane" CACHE STRING "Application folder under the install prefix")

function(corvane_collect_shipped out dir)
  set(found)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(where ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      get_target_property(where ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(where STREQUAL CORVANE_BIN_DIR AND NOT target MATCHES "^corvane-bench-")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    corvane_collect_shipped(below "${subdir}")
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(corvane_install_application)
  corvane_collect_shipped(shipped "${PROJECT_SOURCE_DIR}")
  install(TARGETS ${shipped}
    RUNTIME DESTINATION "${CORVANE_INSTALL_DIR}"
    LIBRARY DESTINATION "${CORVANE_INSTALL_DIR}"
    NAMELINK_SKIP)
  # Everything else in bin/ is product content made by the build.
  set(skip PATTERN "*.so" EXCLUDE PATTERN "*.so.*" EXCLUDE PATTERN "corvane-bench-*" EXCLUDE)
  foreach(target ${shipped})
    list(APPEND skip PATTERN "${target}" EXCLUDE)
  endforeach()
  install(DIRECTORY "${CORVANE_BIN_DIR}/" DESTINATION "${CORVANE_INSTALL_DIR}" USE_SOURCE_PERMISSIONS ${skip})
  # The launcher finds its folder through its resolved path, so a link to it serves.
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK \"../${CORVANE_INSTALL_DIR}/corvane\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/corvane\" SYMBOLIC)")
endfunction()

# corvane_add_part(<folder> <description>)
# Adds one required part of the build. A listed folder without a CMakeLists.txt is an
# error: parts are listed only once they exist, so a missing one means a broken tree.
# Each part is reported by feature_summary() at the end of the configuration.
include(FeatureSummary)

function(corvane_add_part folder description)
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
    message(FATAL_ERROR "Required part ${folder} is missing: ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
  endif()
  add_subdirectory(${folder})
  file(RELATIVE_PATH where "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  add_feature_info("${where}" ON "${description}")
endfunction()

# corvane_glob_folder(<out-var> <folder> <patterns...>)
# Collects the files matching the patterns in one source folder and its sub-folders
# (a folder is sorted into sub-folders by job); a missing folder or one
# that yields no file is an error, so a required folder is never skipped silently.
function(corvane_glob_folder out folder)
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "Required source folder is missing: ${folder}")
  endif()
  set(globs)
  foreach(pattern ${ARGN})
    list(APPEND globs "${folder}/${pattern}")
  endforeach()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  if(NOT found)
    message(FATAL_ERROR "Required source folder has no sources: ${folder}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# corvane_add_folders(<folders...>)
# Adds sub-folders of a part (test folders, benchmark programs), each required.
function(corvane_add_folders)
  foreach(folder ${ARGN})
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      message(FATAL_ERROR "Required folder ${folder} is missing: ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()

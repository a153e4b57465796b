# What keeps a build from nothing short (docs/HACKING.md, "What makes the
# build fast"). Included by CMakeLists.txt; every target that compiles code
# opts in by name there.

# The standard headers that most of the game's files include: parsed once a
# target into a precompiled header, not once a file (C++20's <string> and
# <algorithm> cost a few tenths of a second each to parse). The game's own
# headers stay out: a file still includes what it uses, and the include rules
# see it.
set(QVZ_STANDARD_HEADERS <algorithm> <cstddef> <cstdint> <iostream> <optional> <sstream> <string>
  <vector>)
# A target precompiles its headers once (qvz_precompile_headers) and others
# compiled with the same options take that one (qvz_share_precompiled_headers).
# A file compiled with options of its own (the fuzz build's) parses its
# headers itself: a precompiled header holds only for the options it was
# built with.
function(qvz_skip_precompiled_headers_where_options_differ target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(options)
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
function(qvz_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  qvz_skip_precompiled_headers_where_options_differ(${target})
endfunction()
function(qvz_share_precompiled_headers donor)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    qvz_skip_precompiled_headers_where_options_differ(${target})
  endforeach()
endfunction()

# Test files are compiled a batch at a time: most of a test file's time goes
# to the gtest and standard-library code every test file expands alike
# (the same templates, the same inline functions), which a batch compiles
# once. A file's batch follows from its name and the number of batches (a
# target's test files over QVZ_TEST_BATCH_SIZE, rounded up), so that a file
# added or removed moves no other file to another batch until that number
# changes: the compiler cache keeps the other batches. A test file that must
# stay whole (it defines something for the global namespace, such as a
# PrintTo for a game type) is named in QVZ_WHOLE_TEST_FILES; a file compiled
# with options or definitions of its own stays whole too.
set(QVZ_TEST_BATCH_SIZE 8 CACHE STRING
  "Test files compiled into one object (1 compiles each file alone)")
set(QVZ_WHOLE_TEST_FILES
  # PrintTo(const PlaceHandler&) is found only beside the type.
  screens/location_dispatcher_test.cpp
  # Declares environ at file scope.
  pixels/audio_device_test.cpp
)
function(qvz_compile_tests_in_batches target)
  set(tests_dir ${CMAKE_SOURCE_DIR}/tests)
  get_target_property(sources ${target} SOURCES)
  set(members)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${tests_dir} ${source})
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    if(relative MATCHES "^(rules|screens|pixels)/[a-z0-9_]+_test\\.cpp$"
        AND NOT relative IN_LIST QVZ_WHOLE_TEST_FILES AND NOT options AND NOT definitions)
      list(APPEND members ${relative})
      list(REMOVE_ITEM sources ${source})
    endif()
  endforeach()
  list(LENGTH members count)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR batches "(${count} + ${QVZ_TEST_BATCH_SIZE} - 1) / ${QVZ_TEST_BATCH_SIZE}")
  set(batch 0)
  foreach(member IN LISTS members)
    if(QVZ_TEST_BATCH_SIZE GREATER 1)
      string(MD5 hash ${member})
      string(SUBSTRING ${hash} 0 7 hash)
      math(EXPR batch "0x${hash} % ${batches}")
    else()
      math(EXPR batch "${batch} + 1")
    endif()
    list(APPEND batch_${batch} ${member})
  endforeach()
  foreach(batch RANGE ${batches})
    if(NOT batch_${batch})
      continue()
    endif()
    set(file ${CMAKE_BINARY_DIR}/test_batches/${target}_${batch}.cpp)
    set(inputs)
    foreach(member IN LISTS batch_${batch})
      list(APPEND inputs ${tests_dir}/${member})
    endforeach()
    string(REPLACE ";" "|" listed "${batch_${batch}}")
    add_custom_command(OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -DBATCH=${file} -DTESTS_DIR=${tests_dir} -DMEMBERS=${listed}
        -P ${CMAKE_SOURCE_DIR}/cmake/write_test_batch.cmake
      DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/write_test_batch.cmake
      COMMENT "Writing test batch ${target}_${batch}"
      VERBATIM)
    list(APPEND sources ${file})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

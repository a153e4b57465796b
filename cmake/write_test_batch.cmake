# Writes one batch of test files (run as a build step by cmake/build_speed.cmake):
#   cmake -DBATCH=<file> -DTESTS_DIR=<tests> -DMEMBERS=<a|b|...> -P write_test_batch.cmake
# Every member's includes come first, then each member inside a namespace of
# its own, so that the members' file-local names (helpers, fixtures, statics)
# never meet; that namespace lies in an unnamed one, as a lone test file's
# names would (gtest finds its tests through its registry, never by name).
# The file is rewritten only when its text changes, so that the batch
# compiles again only when a member does.
cmake_minimum_required(VERSION 3.18)
string(REPLACE "|" ";" members "${MEMBERS}")
set(includes)
foreach(member IN LISTS members)
  file(STRINGS "${TESTS_DIR}/${member}" lines REGEX "^#include ")
  foreach(line IN LISTS lines)
    if(NOT line IN_LIST includes)
      list(APPEND includes "${line}")
    endif()
  endforeach()
endforeach()
set(text "// Written by cmake/write_test_batch.cmake from the files it names.\n")
foreach(line IN LISTS includes)
  string(APPEND text "${line}\n")
endforeach()
foreach(member IN LISTS members)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" space "${member}")
  string(REGEX REPLACE "_cpp$" "" space "${space}")
  string(APPEND text "\nnamespace {\nnamespace ${space} {\n#include \"${member}\"\n"
    "} // namespace ${space}\n} // namespace\n")
endforeach()
set(old "")
if(EXISTS "${BATCH}")
  file(READ "${BATCH}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${BATCH}" "${text}")
endif()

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

# The layers of the source tree, lowest first: the platform layer, the
# routine libraries, the data programs with their shared reader and writer,
# and the programs above them (companions, the analysis frame, the analyses,
# the menu). A source file may include headers of its own layer and of the
# layers below it, never of a layer above, so that every arrow between the
# layers points down.
#
# An include is matched to the header it names by path: the including
# file's own folder first, else every header of the tree whose path ends
# with the included text. Where several could be meant (which one the
# compiler takes hangs on the include folders), each must keep the rules.
#
# Run at configure time (included with KOVA_SOURCE_DIR set) and as the test
# layers_include_only_downwards:
#   cmake -DKOVA_SOURCE_DIR=<source folder> -P tools/cmake/layer_check.cmake
# tools/cmake/layer_check_test.cmake runs it on small planted trees.
cmake_policy(SET CMP0057 NEW)
if(NOT KOVA_SOURCE_DIR)
  message(FATAL_ERROR "layer_check: KOVA_SOURCE_DIR is not set")
endif()

set(kova_layer_0 platform)
set(kova_layer_1 libraries)
set(kova_layer_2 data)
set(kova_layer_3 companions frame analyses menu)
set(kova_top_layer 3)
set(kova_layer_dirs "")
foreach(layer RANGE ${kova_top_layer})
  foreach(dir IN LISTS kova_layer_${layer})
    set(kova_layer_of_${dir} ${layer})
    list(APPEND kova_layer_dirs ${dir})
  endforeach()
endforeach()

# Every header of the layers, by file name: kova_named_<name> lists the
# paths (relative to the tree) of the headers so named.
set(kova_header_names "")
foreach(dir IN LISTS kova_layer_dirs)
  file(GLOB_RECURSE kova_headers RELATIVE "${KOVA_SOURCE_DIR}" "${KOVA_SOURCE_DIR}/${dir}/*.h")
  foreach(header IN LISTS kova_headers)
    get_filename_component(name "${header}" NAME)
    list(APPEND kova_named_${name} "${header}")
  endforeach()
endforeach()

# The headers that `included` (the text between the quotes) may name from
# the source file `source` (a path relative to the tree): their paths
# relative to the tree, none when it is no header of the layers.
function(kova_resolve_include out source included)
  get_filename_component(folder "${source}" DIRECTORY)
  get_filename_component(beside "${KOVA_SOURCE_DIR}/${folder}/${included}" ABSOLUTE)
  if(EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
    file(RELATIVE_PATH found "${KOVA_SOURCE_DIR}" "${beside}")
    set(${out} "${found}" PARENT_SCOPE)
    return()
  endif()
  get_filename_component(name "${included}" NAME)
  string(LENGTH "/${included}" tail_length)
  set(matches "")
  foreach(header IN LISTS kova_named_${name})
    string(LENGTH "/${header}" header_length)
    if(header_length GREATER_EQUAL tail_length)
      math(EXPR start "${header_length} - ${tail_length}")
      string(SUBSTRING "/${header}" ${start} ${tail_length} tail)
      if(tail STREQUAL "/${included}")
        list(APPEND matches "${header}")
      endif()
    endif()
  endforeach()
  set(${out} "${matches}" PARENT_SCOPE)
endfunction()

# The headers that the quoted includes of `source` (relative to the tree)
# may name: sets kova_resolved to their paths relative to the tree.
macro(kova_read_includes source)
  file(STRINGS "${KOVA_SOURCE_DIR}/${source}" kova_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(kova_resolved "")
  foreach(kova_line IN LISTS kova_lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" kova_text "${kova_line}")
    kova_resolve_include(kova_paths "${source}" "${kova_text}")
    list(APPEND kova_resolved ${kova_paths})
  endforeach()
endmacro()

set(kova_upward "")

# The layers: no include of a header of a higher layer.
foreach(dir IN LISTS kova_layer_dirs)
  file(GLOB_RECURSE kova_sources RELATIVE "${KOVA_SOURCE_DIR}"
       "${KOVA_SOURCE_DIR}/${dir}/*.h" "${KOVA_SOURCE_DIR}/${dir}/*.cpp")
  foreach(source IN LISTS kova_sources)
    kova_read_includes("${source}")
    foreach(path IN LISTS kova_resolved)
      string(REGEX REPLACE "/.*$" "" top "${path}")
      if(kova_layer_of_${top} GREATER kova_layer_of_${dir})
        list(APPEND kova_upward "${source} includes ${path}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Within the analysis programs' shared procedures (analyses/common), the
# kinds are layers of their own, in this order; a file may include headers
# of its own kind and of the kinds before it. The statistics and the text
# kinds also include no header of the frame's screens or of the platform's
# forms, dialogs and printing. Tests are left out: they may bring any kinds
# together.
set(kova_common_kinds stats text handover figures screens)
set(kova_screen_headers frame/frame.h platform/forms.h platform/dialogs.h platform/printer.h
    platform/gui_internal.h)
set(kova_rank 0)
foreach(kind IN LISTS kova_common_kinds)
  set(kova_kind_rank_${kind} ${kova_rank})
  math(EXPR kova_rank "${kova_rank} + 1")
endforeach()

# The rank of the shared kind that holds `path`, or -1.
function(kova_kind_rank out path)
  set(${out} -1 PARENT_SCOPE)
  if(path MATCHES "^analyses/common/([^/]+)/")
    if(DEFINED kova_kind_rank_${CMAKE_MATCH_1})
      set(${out} ${kova_kind_rank_${CMAKE_MATCH_1}} PARENT_SCOPE)
    endif()
  endif()
endfunction()

foreach(kind IN LISTS kova_common_kinds)
  file(GLOB kova_sources RELATIVE "${KOVA_SOURCE_DIR}"
       "${KOVA_SOURCE_DIR}/analyses/common/${kind}/*.h" "${KOVA_SOURCE_DIR}/analyses/common/${kind}/*.cpp")
  list(FILTER kova_sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(source IN LISTS kova_sources)
    kova_read_includes("${source}")
    foreach(path IN LISTS kova_resolved)
      kova_kind_rank(rank "${path}")
      if(rank GREATER kova_kind_rank_${kind})
        list(APPEND kova_upward "${source} includes ${path}")
      elseif(kova_kind_rank_${kind} LESS 2 AND path IN_LIST kova_screen_headers)
        list(APPEND kova_upward "${source} includes ${path}")
      endif()
    endforeach()
  endforeach()
endforeach()

# An analysis program's statistics (method.h, method.cpp) are plain
# functions over the data: they include no header of the frame, of the
# platform's forms, dialogs, printing or masks, nor the p-value texts, and of
# the shared procedures only the statistics and the text.
set(kova_method_barred platform/forms.h platform/dialogs.h platform/printer.h platform/gui_internal.h
    platform/mask.h platform/statistic_mask.h analyses/common/text/p_value_texts.h)
file(GLOB kova_methods RELATIVE "${KOVA_SOURCE_DIR}"
     "${KOVA_SOURCE_DIR}/analyses/*/method.h" "${KOVA_SOURCE_DIR}/analyses/*/method.cpp")
foreach(source IN LISTS kova_methods)
  kova_read_includes("${source}")
  foreach(path IN LISTS kova_resolved)
    kova_kind_rank(rank "${path}")
    if(path MATCHES "^frame/" OR path IN_LIST kova_method_barred OR rank GREATER 1)
      list(APPEND kova_upward "${source} includes ${path}")
    endif()
  endforeach()
endforeach()

if(kova_upward)
  list(REMOVE_DUPLICATES kova_upward)
  list(JOIN kova_upward "\n  " kova_upward_text)
  message(FATAL_ERROR "Includes that run up the layers (platform < libraries < data < "
                      "companions, frame, analyses, menu; in analyses/common: stats < text < "
                      "handover < figures < screens; an analysis program's method.h and method.cpp "
                      "below the frame, the screens and the masks):\n  ${kova_upward_text}")
endif()

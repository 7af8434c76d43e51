# The layers of the source tree, lowest first: the platform layer, the
# routine libraries, the data programs with their shared reader and writer,
# and the programs above them (companions, the analysis frame, the analyses,
# the menu). A source file may include headers of its own layer and of the
# layers below it, never of a layer above, so that every arrow between the
# layers points down. Headers are included by their name, so a name counts
# for the lowest layer that has a header of that name.
#
# Run at configure time (included with KOVA_SOURCE_DIR set) and as the test
# layers_include_only_downwards:
#   cmake -DKOVA_SOURCE_DIR=<source folder> -P tools/cmake/layer_check.cmake
cmake_policy(SET CMP0057 NEW)
if(NOT KOVA_SOURCE_DIR)
  message(FATAL_ERROR "layer_check: KOVA_SOURCE_DIR is not set")
endif()

set(kova_layer_0 platform)
set(kova_layer_1 libraries)
set(kova_layer_2 data)
set(kova_layer_3 companions frame analyses menu)
set(kova_top_layer 3)

# The lowest layer of each header name.
foreach(layer RANGE ${kova_top_layer})
  foreach(dir IN LISTS kova_layer_${layer})
    file(GLOB_RECURSE kova_headers "${KOVA_SOURCE_DIR}/${dir}/*.h")
    foreach(header IN LISTS kova_headers)
      get_filename_component(name "${header}" NAME)
      if(NOT DEFINED kova_header_layer_${name})
        set(kova_header_layer_${name} ${layer})
      endif()
    endforeach()
  endforeach()
endforeach()

set(kova_upward "")
math(EXPR kova_last_checked "${kova_top_layer} - 1")
foreach(layer RANGE ${kova_last_checked})
  foreach(dir IN LISTS kova_layer_${layer})
    file(GLOB_RECURSE kova_sources "${KOVA_SOURCE_DIR}/${dir}/*.h" "${KOVA_SOURCE_DIR}/${dir}/*.cpp")
    foreach(source IN LISTS kova_sources)
      file(STRINGS "${source}" kova_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS kova_includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
        get_filename_component(name "${included}" NAME)
        if(DEFINED kova_header_layer_${name} AND kova_header_layer_${name} GREATER layer)
          file(RELATIVE_PATH where "${KOVA_SOURCE_DIR}" "${source}")
          list(APPEND kova_upward "${where} includes ${included}")
        endif()
      endforeach()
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
set(kova_screen_headers frame.h forms.h dialogs.h printer.h screen.h)
set(kova_rank 0)
foreach(kind IN LISTS kova_common_kinds)
  file(GLOB kova_headers "${KOVA_SOURCE_DIR}/analyses/common/${kind}/*.h")
  foreach(header IN LISTS kova_headers)
    get_filename_component(name "${header}" NAME)
    set(kova_kind_rank_${name} ${kova_rank})
  endforeach()
  math(EXPR kova_rank "${kova_rank} + 1")
endforeach()
set(kova_rank 0)
foreach(kind IN LISTS kova_common_kinds)
  file(GLOB kova_sources "${KOVA_SOURCE_DIR}/analyses/common/${kind}/*.h" "${KOVA_SOURCE_DIR}/analyses/common/${kind}/*.cpp")
  list(FILTER kova_sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(source IN LISTS kova_sources)
    file(STRINGS "${source}" kova_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS kova_includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      get_filename_component(name "${included}" NAME)
      file(RELATIVE_PATH where "${KOVA_SOURCE_DIR}" "${source}")
      if(DEFINED kova_kind_rank_${name} AND kova_kind_rank_${name} GREATER kova_rank)
        list(APPEND kova_upward "${where} includes ${included}")
      elseif(kova_rank LESS 2 AND name IN_LIST kova_screen_headers)
        list(APPEND kova_upward "${where} includes ${included}")
      endif()
    endforeach()
  endforeach()
  math(EXPR kova_rank "${kova_rank} + 1")
endforeach()

# An analysis program's statistics (method.h, method.cpp) are plain
# functions over the data: they include no screen, form, dialog or printer
# header, and of the shared procedures only the statistics and the text.
file(GLOB kova_methods "${KOVA_SOURCE_DIR}/analyses/*/method.h" "${KOVA_SOURCE_DIR}/analyses/*/method.cpp")
foreach(source IN LISTS kova_methods)
  file(STRINGS "${source}" kova_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS kova_includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    get_filename_component(name "${included}" NAME)
    if(name IN_LIST kova_screen_headers OR (DEFINED kova_kind_rank_${name} AND kova_kind_rank_${name} GREATER 1))
      file(RELATIVE_PATH where "${KOVA_SOURCE_DIR}" "${source}")
      list(APPEND kova_upward "${where} includes ${included}")
    endif()
  endforeach()
endforeach()

if(kova_upward)
  list(JOIN kova_upward "\n  " kova_upward_text)
  message(FATAL_ERROR "Includes that run up the layers (platform < libraries < data < "
                      "companions, frame, analyses, menu; in analyses/common: stats < text < "
                      "handover < figures < screens; an analysis program's method.h and method.cpp "
                      "below the screens):\n  ${kova_upward_text}")
endif()

# The include check (layer_check.cmake) on small planted trees: each case
# plants a few files under WORK and expects the check to pass, or to fail
# naming the planted include.
#   cmake -DKOVA_SOURCE_DIR=<source folder> -DWORK=<scratch folder> -P tools/cmake/layer_check_test.cmake
if(NOT KOVA_SOURCE_DIR OR NOT WORK)
  message(FATAL_ERROR "layer_check_test: KOVA_SOURCE_DIR and WORK must be set")
endif()

set(kova_failures "")

# A tree that keeps the rules: the headers every case starts from.
function(kova_plant_base tree)
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/platform/forms.h" "#pragma once\n")
  file(WRITE "${tree}/platform/mask.h" "#pragma once\n")
  file(WRITE "${tree}/platform/number_text.h" "#pragma once\n")
  file(WRITE "${tree}/frame/frame.h" "#pragma once\n#include \"forms.h\"\n")
  file(WRITE "${tree}/frame/p_value_text.h" "#pragma once\n")
  file(WRITE "${tree}/analyses/common/stats/p_values.h" "#pragma once\n")
  file(WRITE "${tree}/analyses/common/text/p_value_texts.h" "#pragma once\n#include \"p_values.h\"\n")
  file(WRITE "${tree}/analyses/common/screens/role_list.h" "#pragma once\n#include \"frame.h\"\n")
  file(WRITE "${tree}/analyses/kovaxxxx/method.h" "#pragma once\n#include \"number_text.h\"\n")
  file(WRITE "${tree}/analyses/kovaxxxx/method.cpp" "#include \"method.h\"\n#include \"p_values.h\"\n")
  file(WRITE "${tree}/analyses/kovaxxxx/report.cpp" "#include \"method.h\"\n#include \"p_value_text.h\"\n")
endfunction()

# One case: each pair of arguments after `expected` names a file of the
# tree (relative to it) and the text appended to it; `expected` is "" for a
# pass, else a fragment the failure must hold.
function(kova_case name expected)
  set(tree "${WORK}/${name}")
  kova_plant_base("${tree}")
  set(plants ${ARGN})
  while(plants)
    list(POP_FRONT plants file text)
    file(APPEND "${tree}/${file}" "${text}")
  endwhile()
  execute_process(COMMAND ${CMAKE_COMMAND} -DKOVA_SOURCE_DIR=${tree}
                          -P ${KOVA_SOURCE_DIR}/tools/cmake/layer_check.cmake
                  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND kova_failures "${name}: expected to pass, failed: ${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND kova_failures "${name}: expected to fail with \"${expected}\", passed")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND kova_failures "${name}: expected \"${expected}\" in: ${output}")
    endif()
  endif()
  set(kova_failures "${kova_failures}" PARENT_SCOPE)
endfunction()

set(method analyses/kovaxxxx/method.cpp)
kova_case(clean "")
# A method that includes a frame, form, mask, p-value-text or screen header.
kova_case(method_frame "${method} includes frame/frame.h" ${method} "#include \"frame.h\"\n")
kova_case(method_p_value_text "${method} includes frame/p_value_text.h" ${method} "#include \"p_value_text.h\"\n")
kova_case(method_forms "analyses/kovaxxxx/method.h includes platform/forms.h"
          analyses/kovaxxxx/method.h "#include \"forms.h\"\n")
kova_case(method_mask "${method} includes platform/mask.h" ${method} "#include \"mask.h\"\n")
kova_case(method_shared_text "${method} includes analyses/common/text/p_value_texts.h"
          ${method} "#include \"p_value_texts.h\"\n")
kova_case(method_shared_screen "${method} includes analyses/common/screens/role_list.h"
          ${method} "#include \"role_list.h\"\n")
kova_case(method_by_folder "${method} includes frame/frame.h" ${method} "#include \"../../frame/frame.h\"\n")
# By path, not by name: a program's own header that shares a screen
# header's name is no screen header.
kova_case(method_own_frame_h "" analyses/kovaxxxx/frame.h "#pragma once\n" ${method} "#include \"frame.h\"\n")
# The lower layers and the shared kinds look only down.
kova_case(platform_up "platform/mask.h includes frame/frame.h" platform/mask.h "#include \"frame.h\"\n")
kova_case(stats_up "analyses/common/stats/p_values.h includes analyses/common/text/p_value_texts.h"
          analyses/common/stats/p_values.h "#include \"p_value_texts.h\"\n")
# An include that could name either of two headers: the one that runs up
# the layers counts.
kova_case(either "data/reader.cpp includes frame/frame.h" libraries/kovaxxxx/frame.h "#pragma once\n"
          data/reader.cpp "#include \"frame.h\"\n")

if(kova_failures)
  list(JOIN kova_failures "\n  " text)
  message(FATAL_ERROR "The include check went wrong:\n  ${text}")
endif()

# Fails unless the compiler (CXX, with the platform headers in INCLUDE)
# accepts the sound routine source SOURCE and refuses its two faulty forms: a
# definition whose type differs from the header's prototype, and a source
# without its header.
function(compile result output)
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -DKOVA_ROUTINE_DEFINITIONS -I${INCLUDE} ${ARGN} ${SOURCE}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${err}" PARENT_SCOPE)
endfunction()

compile(rc err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the sound routine source does not compile:\n${err}")
endif()
compile(rc err -DSLIP)
if(rc EQUAL 0 OR NOT err MATCHES "differs from its prototype")
  message(FATAL_ERROR "a definition that differs from its prototype compiles:\n${err}")
endif()
compile(rc err -DNO_HEADER)
if(rc EQUAL 0)
  message(FATAL_ERROR "a routine source without its header's prototype compiles")
endif()

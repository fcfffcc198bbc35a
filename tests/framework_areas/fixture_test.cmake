# cmake -DCHECK=check_area_includes.cmake -DFIXTURE=fixture -P fixture_test.cmake
# Runs the include check over the fixture and fails unless it fails with exactly these problems.
set(expected
  "high/deep/deep.cpp includes \"../high.h\" of fx_high, which fx_deep does not list in DEPENDS"
  "high/high.cpp includes \"side/side.h\" of fx_side, which fx_high does not list in DEPENDS"
  "low/forgotten.cpp is in the folder of fx_low but not among its SOURCES"
  "fx_high lists fx_spare in DEPENDS but includes none of its headers")
execute_process(COMMAND ${CMAKE_COMMAND} -DAREAS_FILE=${FIXTURE}/areas.cmake -DROOT=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "area check: [^\n]*" lines "${out}${err}")
list(TRANSFORM lines REPLACE "^area check: " "")
if(code EQUAL 0 OR NOT lines STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN lines "\n  " got)
  message(FATAL_ERROR "The check ended with ${code}.\nExpected:\n  ${want}\nReported:\n  ${got}")
endif()

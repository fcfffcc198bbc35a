# One static library per framework area, so that tests link only what they need.
# The shared library DTavrinokFW is the union of all of them.
set(VEXA_FRAMEWORK_AREAS "" CACHE INTERNAL "")

# fw_area(NAME folder SOURCES files in it... [DEPENDS other areas...] [LIBS external libraries...])
# The sources are named relative to framework/folder; a file not listed is not built.
function(fw_area name folder)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    message(FATAL_ERROR "fw_area(${name}): no SOURCES listed")
  endif()
  list(TRANSFORM A_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE sources)
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/framework)
  target_link_libraries(${name}_objects PUBLIC ${A_LIBS})
  add_library(${name} STATIC $<TARGET_OBJECTS:${name}_objects>)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/framework)
  foreach(dep IN LISTS A_DEPENDS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "fw_area(${name}): unknown dependency ${dep} (declare its area first)")
    endif()
    target_link_libraries(${name} PUBLIC ${dep})
    target_link_libraries(${name}_objects PUBLIC ${dep}_objects)
  endforeach()
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  # What the include check reads (tests/framework_areas).
  set_property(TARGET ${name} PROPERTY VEXA_AREA_FOLDER ${folder})
  set_property(TARGET ${name} PROPERTY VEXA_AREA_SOURCES ${A_SOURCES})
  set_property(TARGET ${name} PROPERTY VEXA_AREA_DEPENDS ${A_DEPENDS})
  if(VEXA_AREA_CHECKS)
    # The area linked with nothing but what it declares: a symbol it takes from an undeclared
    # area is left undefined, and --no-undefined makes that fail the build.
    add_library(${name}_alone SHARED $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name}_alone PRIVATE ${A_DEPENDS} ${A_LIBS})
    target_link_options(${name}_alone PRIVATE -Wl,--no-undefined)
  endif()
  set(VEXA_FRAMEWORK_AREAS ${VEXA_FRAMEWORK_AREAS} ${name} CACHE INTERNAL "")
endfunction()

# vexa_test(NAME sources... LIBS libraries... [NO_SHUFFLED_RUN]): a GoogleTest binary registered
# with CTest. Its tests run headless in the binary's folder; VEXA_SOURCE_DIR names the repository
# in the code. CTest runs each test in a process of its own, so NAME_shuffled runs the whole
# binary once more in an order of its own (a new seed each time, printed first): a test that
# leaves something behind for the next fails there. NO_SHUFFLED_RUN leaves that run out.
function(vexa_test name)
  cmake_parse_arguments(T "NO_SHUFFLED_RUN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VEXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  vexa_test_code_flags(${name})
  target_precompile_headers(${name} REUSE_FROM vexa_test_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT VEXA_HEADLESS=1)
  if(NOT T_NO_SHUFFLED_RUN)
    add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_shuffle WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_shuffled PROPERTIES ENVIRONMENT VEXA_HEADLESS=1)
  endif()
endfunction()

# vexa_test_library(NAME sources... LIBS libraries...): fixtures compiled once and linked into
# every test binary that names NAME among its LIBS.
function(vexa_test_library name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${T_SOURCES})
  target_link_libraries(${name} PUBLIC ${T_LIBS} GTest::gtest)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  vexa_test_code_flags(${name})
  target_precompile_headers(${name} REUSE_FROM vexa_test_pch)
endfunction()

# A precompiled header is used only with the flags it was made with, so all test code gets the
# same: -fPIE as executables have (not a library's -fPIC) and the thread flag of SDL's.
function(vexa_test_code_flags target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${target} PRIVATE -fPIE)
  target_compile_definitions(${target} PRIVATE _REENTRANT)
endfunction()

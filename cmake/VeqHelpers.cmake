# Shared build helpers: one way to declare a library, its tests, a program and installed data.

# veq_library(<target> [DEPENDS libs...])
# Builds every .cpp/.h directly in the calling folder into a static library.
function(veq_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# veq_tests(<prefix> [DEPENDS libs...] [SERVICES files...])
# Each .cpp in the calling folder's tests/ becomes its own GoogleTest binary <prefix>_<file>,
# run by CTest headless, with the fixtures folder passed as VEQ_FIXTURES. Files in tests/ whose
# name starts with "support_" are helpers linked into every binary of the folder.
# Only the files named in SERVICES (without .cpp) see the print and sound servers that
# scripts/test starts, one such test at a time (they share the one queue and the one sink; they
# carry the label veq_services); every other binary runs as on a machine with neither.
function(veq_tests prefix)
  if(NOT VEQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPENDS;SERVICES" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  file(GLOB support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/support_*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h")
  list(FILTER tests EXCLUDE REGEX "/support_[^/]*$")
  foreach(src IN LISTS tests)
    get_filename_component(name "${src}" NAME_WE)
    set(target "${prefix}_${name}")
    add_executable(${target} "${src}" ${support})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} veq_testing)
    target_compile_definitions(${target} PRIVATE
        VEQ_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
        VEQ_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
    # One variable only: the discovered tests get the first item of a list. The test main sets
    # the rest (platform/testing/test_main.cpp).
    if(name IN_LIST ARG_SERVICES)
      set(services used)
      set(lock RESOURCE_LOCK veq_services LABELS veq_services)
    else()
      set(services none)
      set(lock "")
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "VEQ_TEST_SERVICES=${services}"
                   TIMEOUT 300 ${lock})
  endforeach()
endfunction()

# veq_program(<target> NAME <deliverable> PLACE ROOT|EXE SOURCES ... DEPENDS ...)
# A deliverable executable, named as the suite names it, with no extension. ROOT programs
# (hub, administration) sit at the installation root, EXE programs in Prog/Exe/.
function(veq_program target)
  cmake_parse_arguments(ARG "" "NAME;PLACE" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${ARG_NAME}")
  if(ARG_PLACE STREQUAL "ROOT")
    set(subdir ".")
  else()
    set(subdir "Prog/Exe")
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${VEQ_BUILD_ROOT}/${subdir}")
  install(TARGETS ${target} RUNTIME DESTINATION "${subdir}")
endfunction()

# zev_add_test(NAME <name> LABEL unit|integration SOURCES <files...> LIBS <targets...>)
#
# Builds one GoogleTest executable and registers each of its tests with CTest.
# Every test gets the offscreen Qt platform, a timeout and a label; tests that
# start the virtual instrument are labelled "integration" and learn its path
# from ZEV_SIM_PATH. No test ever probes the machine's real serial ports
# (ZEVPC_NO_SYSTEM_PORTS), whether it remembers to say so or not.
# Line tables are all the debug information a test source needs (a failing
# test reports its own file and line; a debugger still steps by line). The
# libraries and programs keep full debug information.
function(zev_test_debug_info target)
  if(CMAKE_BUILD_TYPE MATCHES "RelWithDebInfo|Debug")
    target_compile_options(${target} PRIVATE -g1)
  endif()
endfunction()

function(zev_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  zev_test_debug_info(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} zev_testsupport zev_test_qt)
  # The Qt text printers reach every test source through the shared
  # precompiled header (tests/support/CMakeLists.txt), or directly without one.
  if(ZEV_PCH)
    target_precompile_headers(${T_NAME} REUSE_FROM zev_test_pch)
  else()
    target_compile_options(${T_NAME} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    TEST_PREFIX "${T_NAME}."
    PROPERTIES
      LABELS ${T_LABEL}
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEV_SIM_PATH=$<TARGET_FILE:zev-sim>;ZEVPC_NO_SYSTEM_PORTS=1")
  add_dependencies(${T_NAME} zev-sim)
endfunction()

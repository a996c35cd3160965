# The worksheet writer's workbooks, read back by openpyxl: the test program writes them (its
# read-back test only runs with XINGYA_READBACK_DIR set), the python script checks them.
find_program(XINGYA_OPENPYXL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(XINGYA_OPENPYXL_PYTHON)
  execute_process(COMMAND ${XINGYA_OPENPYXL_PYTHON} -c "import openpyxl"
                  RESULT_VARIABLE worksheet_openpyxl_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT TARGET test_worksheet)
  return()
endif()
if(NOT XINGYA_OPENPYXL_PYTHON OR worksheet_openpyxl_missing)
  message(WARNING "python3-openpyxl not found: the worksheet read-back test is left out")
  return()
endif()

set(worksheet_readback_dir ${CMAKE_BINARY_DIR}/test-output/worksheet-readback)
add_test(NAME worksheet_readback_write
         COMMAND test_worksheet --gtest_filter=WorksheetReadback.*)
set_tests_properties(worksheet_readback_write PROPERTIES
  ENVIRONMENT "XINGYA_READBACK_DIR=${worksheet_readback_dir}"
  FIXTURES_SETUP worksheet_workbooks TIMEOUT 120)
add_test(NAME worksheet_readback_openpyxl
         COMMAND ${XINGYA_OPENPYXL_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/worksheet_readback.py
                 ${worksheet_readback_dir})
set_tests_properties(worksheet_readback_openpyxl PROPERTIES
  ENVIRONMENT "${XINGYA_TEST_ENV}" FIXTURES_REQUIRED worksheet_workbooks TIMEOUT 60)

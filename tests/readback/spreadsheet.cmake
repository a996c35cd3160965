# The spreadsheet layer's files, read back by openpyxl: one test writes the sample workbook,
# the other checks it.
add_executable(spreadsheet_write_sample ${CMAKE_CURRENT_LIST_DIR}/spreadsheet_write_sample.cpp)
target_link_libraries(spreadsheet_write_sample PRIVATE xingya_spreadsheet)

# Debian's interpreter carries python3-openpyxl; another python3 on PATH may not.
find_program(XINGYA_OPENPYXL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(XINGYA_OPENPYXL_PYTHON)
  execute_process(COMMAND ${XINGYA_OPENPYXL_PYTHON} -c "import openpyxl"
                  RESULT_VARIABLE openpyxl_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT XINGYA_OPENPYXL_PYTHON OR openpyxl_missing)
  message(WARNING "python3-openpyxl not found: the spreadsheet read-back test is left out")
  return()
endif()

set(spreadsheet_sample ${CMAKE_BINARY_DIR}/test-output/spreadsheet-readback/sample)
add_test(NAME spreadsheet_readback_write
         COMMAND spreadsheet_write_sample ${spreadsheet_sample})
set_tests_properties(spreadsheet_readback_write PROPERTIES
  ENVIRONMENT "${XINGYA_TEST_ENV}" FIXTURES_SETUP spreadsheet_sample TIMEOUT 60)
add_test(NAME spreadsheet_readback_openpyxl
         COMMAND ${XINGYA_OPENPYXL_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/spreadsheet_readback.py
                 ${spreadsheet_sample}.xlsx)
set_tests_properties(spreadsheet_readback_openpyxl PROPERTIES
  ENVIRONMENT "${XINGYA_TEST_ENV}" FIXTURES_REQUIRED spreadsheet_sample TIMEOUT 60)

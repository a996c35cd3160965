# The three-column sheets, read back by openpyxl: one test writes the sample workbooks, the
# other checks them.
add_executable(three_column_write_sample ${CMAKE_CURRENT_LIST_DIR}/three_column_write_sample.cpp)
target_link_libraries(three_column_write_sample PRIVATE xingya_worksheet)

# Debian's interpreter carries python3-openpyxl; another python3 on PATH may not.
find_program(XINGYA_OPENPYXL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(XINGYA_OPENPYXL_PYTHON)
  execute_process(COMMAND ${XINGYA_OPENPYXL_PYTHON} -c "import openpyxl"
                  RESULT_VARIABLE openpyxl_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT XINGYA_OPENPYXL_PYTHON OR openpyxl_missing)
  message(WARNING "python3-openpyxl not found: the three-column read-back test is left out")
  return()
endif()

set(three_column_samples ${CMAKE_BINARY_DIR}/test-output/three-column-readback)
add_test(NAME three_column_readback_write
         COMMAND three_column_write_sample ${three_column_samples})
set_tests_properties(three_column_readback_write PROPERTIES
  ENVIRONMENT "${XINGYA_TEST_ENV}" FIXTURES_SETUP three_column_samples TIMEOUT 60)
add_test(NAME three_column_readback_openpyxl
         COMMAND ${XINGYA_OPENPYXL_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/three_column_readback.py
                 ${three_column_samples})
set_tests_properties(three_column_readback_openpyxl PROPERTIES
  ENVIRONMENT "${XINGYA_TEST_ENV}" FIXTURES_REQUIRED three_column_samples TIMEOUT 60)

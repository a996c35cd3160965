# The spreadsheet layer's own files: a small program writes the sample workbook.
add_executable(spreadsheet_write_sample ${CMAKE_CURRENT_LIST_DIR}/spreadsheet_write_sample.cpp)
target_link_libraries(spreadsheet_write_sample PRIVATE xingya_spreadsheet)

set(spreadsheet_sample ${CMAKE_BINARY_DIR}/test-output/spreadsheet-readback/sample)
xingya_readback(spreadsheet WRITE spreadsheet_write_sample ${spreadsheet_sample}
                OUTPUT ${spreadsheet_sample}.xlsx)

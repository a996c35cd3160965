# The three-column sheets: a small program writes the sample workbooks.
add_executable(three_column_write_sample ${CMAKE_CURRENT_LIST_DIR}/three_column_write_sample.cpp)
target_link_libraries(three_column_write_sample PRIVATE xingya_worksheet)

set(three_column_samples ${CMAKE_BINARY_DIR}/test-output/three-column-readback)
xingya_readback(three_column WRITE three_column_write_sample ${three_column_samples}
                OUTPUT ${three_column_samples})

# The two-column sheets: a small program writes the sample workbooks.
add_executable(two_column_write_sample ${CMAKE_CURRENT_LIST_DIR}/two_column_write_sample.cpp)
target_link_libraries(two_column_write_sample PRIVATE xingya_worksheet)

set(two_column_samples ${CMAKE_BINARY_DIR}/test-output/two-column-readback)
xingya_readback(two_column WRITE two_column_write_sample ${two_column_samples}
                OUTPUT ${two_column_samples})

# The fraction sheet and a 75-item unit sheet of the third grade: a small program writes them.
add_executable(measures_write_sample ${CMAKE_CURRENT_LIST_DIR}/measures_write_sample.cpp)
target_link_libraries(measures_write_sample PRIVATE xingya_worksheet)

set(measures_samples ${CMAKE_BINARY_DIR}/test-output/measures-readback)
xingya_readback(measures WRITE measures_write_sample ${measures_samples}
                OUTPUT ${measures_samples})

# The worksheet writer's workbooks: the test program writes them (its read-back test only runs
# with XINGYA_READBACK_DIR set).
if(NOT TARGET test_worksheet)
  return()
endif()
set(worksheet_readback_dir ${CMAKE_BINARY_DIR}/test-output/worksheet-readback)
xingya_readback(worksheet WRITE test_worksheet --gtest_filter=WorksheetReadback.*
                WRITE_ENV XINGYA_READBACK_DIR=${worksheet_readback_dir}
                OUTPUT ${worksheet_readback_dir})

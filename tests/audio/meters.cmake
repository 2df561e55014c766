# The level meters' analysis, without a widget.
orvix_add_test(test_meter_analysis SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MeterAnalysis.cpp LIBS orvix_audio orvix_testfakes TIMEOUT 60)

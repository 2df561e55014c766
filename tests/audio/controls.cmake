# The mixer's controls as values, without a widget.
orvix_add_test(test_mixer_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_MixerControls.cpp LIBS orvix_audio TIMEOUT 60)

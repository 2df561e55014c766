# Audio devices, the probe cache and MIDI input.
orvix_add_test(test_audiodevice SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AudioDevice.cpp LIBS orvix_audio orvix_testfakes LABELS threads)
orvix_add_test(test_portaudiowrapper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PortAudioWrapper.cpp LIBS orvix_audio orvix_testfakes LABELS threads)
orvix_add_test(test_portaudiocallguard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PortAudioCallGuard.cpp LIBS orvix_audio orvix_testfakes LABELS threads TIMEOUT 60)
orvix_add_test(test_portaudiojack SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PortAudioJack.cpp LIBS orvix_audio LABELS threads TIMEOUT 120
    TSAN_LIBRARY_ACCESSES JACK)
orvix_add_test(test_portmidiwrapper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_PortMIDIWrapper.cpp LIBS orvix_audio orvix_testfakes LABELS threads)
orvix_add_test(test_audio_device_recovery SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AudioDeviceRecovery.cpp LIBS orvix_audio orvix_testfakes LABELS threads TIMEOUT 60)
orvix_add_test(test_jackportsbyname SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_JackPortsByName.cpp LIBS orvix_audio LABELS threads TIMEOUT 120 JACK)
orvix_add_test(test_jacklinkmemory SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_JackLinkMemory.cpp LIBS orvix_audio)

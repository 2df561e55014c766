# Audio node graph, audio processor and debug recorder.
set(_audio_graph_probe ${CMAKE_CURRENT_LIST_DIR}/AudioNodeProbe.h ${CMAKE_CURRENT_LIST_DIR}/AudioTestFeed.h)
orvix_add_test(test_aproutingnodes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_APRoutingNodes.cpp ${_audio_graph_probe} LIBS orvix_audio LABELS threads TIMEOUT 60)
orvix_add_test(test_apmixernode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_APMixerNode.cpp ${_audio_graph_probe} LIBS orvix_audio LABELS threads TIMEOUT 60)
orvix_add_test(test_apnodemodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_APNodeModel.cpp ${_audio_graph_probe} LIBS orvix_audio LABELS threads TIMEOUT 60)
orvix_add_test(test_apwatchdognode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_APWatchdogNode.cpp ${_audio_graph_probe} LIBS orvix_audio LABELS threads TIMEOUT 60)
orvix_add_test(test_apresamplernode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_APResamplerNode.cpp ${_audio_graph_probe} LIBS orvix_audio PkgConfig::SAMPLERATE LABELS threads TIMEOUT 60)
orvix_add_test(test_audiograph SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AudioGraph.cpp ${_audio_graph_probe} LIBS orvix_audio LABELS threads TIMEOUT 60)
orvix_add_test(test_audiochaincallbacks SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AudioChainCallbacks.cpp ${_audio_graph_probe} LIBS orvix_audio orvix_testfakes LABELS threads TIMEOUT 60)
orvix_add_test(test_audiodebugrecorder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_AudioDebugRecorder.cpp LIBS orvix_audio LABELS threads TIMEOUT 60)


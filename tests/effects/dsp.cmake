# Effect nodes, filters and loudness.
orvix_add_test(test_effectframe SOURCES tst_EffectFrame.cpp EffectTestChain.h LIBS orvix_effects)
orvix_add_test(test_compressornode SOURCES tst_CompressorNode.cpp EffectTestChain.h LIBS orvix_effects)
orvix_add_test(test_limiternode SOURCES tst_LimiterNode.cpp EffectTestChain.h LIBS orvix_effects)
orvix_add_test(test_duckernode SOURCES tst_DuckerNode.cpp EffectTestChain.h LIBS orvix_effects)
orvix_add_test(test_biquad SOURCES tst_Biquad.cpp LIBS orvix_effects)
orvix_add_test(test_equalizernode SOURCES tst_EqualizerNode.cpp EffectTestChain.h LIBS orvix_effects)
orvix_add_test(test_loudnessmeter SOURCES tst_LoudnessMeter.cpp LoudnessReference.h LIBS orvix_effects)
orvix_add_test(test_loudnessmeasurement SOURCES tst_LoudnessMeasurement.cpp LoudnessReference.h LIBS orvix_effects)

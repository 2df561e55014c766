# Nodes with a filter or envelope state after samples that are not numbers.
orvix_add_test(test_badsamplerecovery SOURCES tst_BadSampleRecovery.cpp LIBS orvix_effects orvix_audio)

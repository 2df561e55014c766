# File and stream source, link audio source.
foreach(_fs_test
        "test_stream_source_text;tst_StreamSourceText.cpp;60"
        "test_file_source_node;tst_APFileSourceNode.cpp;120"
        "test_file_source_network;tst_FileSourceNetwork.cpp;120"
        "test_srt_source_node;tst_APSrtSourceNode.cpp;120")
    list(GET _fs_test 0 _fs_name)
    list(GET _fs_test 1 _fs_file)
    list(GET _fs_test 2 _fs_timeout)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_fs_file})
        orvix_add_test(${_fs_name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_fs_file}
            LIBS orvix_effects TIMEOUT ${_fs_timeout})
    endif()
endforeach()

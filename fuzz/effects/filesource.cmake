# Playlist bodies and MP4 atom trees, as fetched from servers or found in files.
add_executable(fuzz_stream_source_text ${CMAKE_CURRENT_LIST_DIR}/fuzz_StreamSourceText.cpp)
target_compile_options(fuzz_stream_source_text PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_stream_source_text PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_stream_source_text PRIVATE orvix_effects)

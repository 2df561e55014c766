# VST3 hosting: test plug-in modules built as .vst3 bundles in the build tree
# (never installed), the host, the crash guard and the rack node.
set(ORVIX_VST3_TEST_DIR ${CMAKE_BINARY_DIR}/bin/vst3)

function(orvix_test_vst3_plugin NAME)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_library(${NAME} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/vst3plugins/${NAME}.cpp)
    target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src
        ${CMAKE_CURRENT_SOURCE_DIR}/vst3plugins)
    target_link_libraries(${NAME} PRIVATE Threads::Threads ${ARG_LIBS})
    set_target_properties(${NAME} PROPERTIES PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        LIBRARY_OUTPUT_DIRECTORY ${ORVIX_VST3_TEST_DIR}/${NAME}.vst3/Contents/x86_64-linux)
    set_property(GLOBAL APPEND PROPERTY ORVIX_VST3_TEST_PLUGINS ${NAME})
endfunction()

orvix_test_vst3_plugin(OrvixGain LIBS Qt6::Widgets)
orvix_test_vst3_plugin(OrvixTwoEffects)
orvix_test_vst3_plugin(OrvixNoEffects)
orvix_test_vst3_plugin(OrvixRefuseInit)
orvix_test_vst3_plugin(OrvixCrash)
orvix_test_vst3_plugin(OrvixProbe)
get_property(_vst3_plugins GLOBAL PROPERTY ORVIX_VST3_TEST_PLUGINS)

# Loads a plug-in in a process of its own, for the crashes.
add_executable(vst3_crash_child vst3plugins/Vst3CrashChild.cpp)
target_link_libraries(vst3_crash_child PRIVATE orvix_effects)
add_dependencies(vst3_crash_child OrvixCrash)

orvix_add_test(test_vst3pluginhost SOURCES tst_Vst3PluginHost.cpp LIBS orvix_effects ${CMAKE_DL_LIBS})
orvix_add_test(test_vst3crashguard SOURCES tst_Vst3CrashGuard.cpp LIBS orvix_effects orvix_settings)
orvix_add_test(test_vst3fxnode SOURCES tst_APVst3FxNode.cpp LIBS orvix_effects orvix_settings
    ${CMAKE_DL_LIBS})
add_dependencies(test_vst3pluginhost ${_vst3_plugins})
add_dependencies(test_vst3crashguard ${_vst3_plugins} vst3_crash_child)
add_dependencies(test_vst3fxnode ${_vst3_plugins})

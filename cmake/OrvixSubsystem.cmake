# orvix_subsystem(NAME [DEPS lib...] [QT comp...] [PKG pkgconfig-target...])
#
# Builds src/<NAME>/ (every .cpp/.h/.ui/.qrc in it, recursively) into the
# static library orvix_<NAME>. Sources are globbed so that adding a class
# needs no edit of a shared build file.
function(orvix_subsystem NAME)
    cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.c
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    list(FILTER _srcs INCLUDE REGEX "\\.(cpp|c)$")
    if(_srcs)
        file(GLOB_RECURSE _all CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
            ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
            ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
        add_library(orvix_${NAME} STATIC ${_all})
        set(_vis PUBLIC)
        set_target_properties(orvix_${NAME} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
    else()
        add_library(orvix_${NAME} INTERFACE)
        set(_vis INTERFACE)
    endif()
    target_include_directories(orvix_${NAME} ${_vis} ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(orvix_${NAME} ${_vis}
        Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Sql Qt6::Concurrent Qt6::Svg
        Threads::Threads)
    foreach(dep IN LISTS ARG_DEPS)
        target_link_libraries(orvix_${NAME} ${_vis} orvix_${dep})
    endforeach()
    if(ARG_LIBS)
        target_link_libraries(orvix_${NAME} ${_vis} ${ARG_LIBS})
    endif()
    set_property(GLOBAL APPEND PROPERTY ORVIX_SUBSYSTEM_LIBS orvix_${NAME})
endfunction()

# orvix_pkg(VAR module...) : imported pkg-config target PkgConfig::VAR
macro(orvix_pkg VAR)
    pkg_check_modules(${VAR} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
endmacro()

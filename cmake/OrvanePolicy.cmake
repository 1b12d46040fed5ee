# Compile policy shared by every target of the project. Host tools that only
# run during the build (artwork, manual) take orvane_tool_policy, which never
# carries the sanitizers.
add_library(orvane_tool_policy INTERFACE)
target_compile_features(orvane_tool_policy INTERFACE cxx_std_17)
target_compile_options(orvane_tool_policy INTERFACE -Wall -Wextra)
target_compile_definitions(orvane_tool_policy INTERFACE
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_USE_QSTRINGBUILDER
    QT_NO_CAST_FROM_BYTEARRAY)

add_library(orvane_policy INTERFACE)
target_link_libraries(orvane_policy INTERFACE orvane_tool_policy)

# GCC's "undefined" group leaves out float-cast-overflow (an infinite or huge
# double converted to an integer), so it is named on its own.
if(ORVANE_SANITIZE)
    target_compile_options(orvane_policy INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(orvane_policy INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzz build instruments the layers its harnesses link for libFuzzer's
# coverage as well; the harnesses add the fuzzer's main (fuzz/CMakeLists.txt).
if(ORVANE_FUZZ)
    target_compile_options(orvane_policy INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=all)
    target_link_options(orvane_policy INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# Headers are included as "<folder>/<name>.h". A target reaches a folder's
# headers only through a directory that holds that folder alone (a link to
# it), which the folder's own library exposes; so a target includes exactly
# the layers it links, and an include against the layering fails to compile.
function(orvane_expose_folder target folder)
    set(_root ${CMAKE_BINARY_DIR}/include/${target})
    set(_link ${_root}/${folder})
    get_filename_component(_parent ${_link} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    if(NOT IS_SYMLINK ${_link})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${_link} SYMBOLIC)
    endif()
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${_root})
    else()
        target_include_directories(${target} PUBLIC ${_root})
    endif()
endfunction()

# A layer library: every .cpp/.h of the folder, linked to the given libraries
# (the layers below it), exposing the folder's headers to the layers above.
function(orvane_layer_library name)
    cmake_parse_arguments(ARG "SHARED" "" "LINKS" ${ARGN})
    file(GLOB _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_SHARED)
        add_library(${name} SHARED ${_sources})
    else()
        add_library(${name} STATIC ${_sources})
    endif()
    target_link_libraries(${name} PUBLIC orvane_policy ${ARG_LINKS})
    file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    orvane_expose_folder(${name} ${_folder})
endfunction()

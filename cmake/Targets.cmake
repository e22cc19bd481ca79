# What every target of the project is made with.

# Compiles HEADER once for TARGET. The compiler cache is told to judge the result by the header's text, because the
# compiled form holds the checkout's path.
function(purrel_precompile target header)
    file(READ ${header} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    string(REGEX MATCHALL "<[^>\n]+>" includes "${text}")
    target_precompile_headers(${target} PRIVATE ${includes} ${ARGN})

    set(stem ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
    file(CONFIGURE OUTPUT ${stem}.pch.sum CONTENT "${includes} ${ARGN}")
endfunction()

# A library of every source file below the current folder but main.cpp. It is an object library because components,
# asset kinds and server paths register themselves, and an archive would let the linker drop them.
function(purrel_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    purrel_precompile(${name}_objects ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
    target_link_libraries(${name}_objects PUBLIC fmt::fmt Threads::Threads)

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# Lets TARGET and its users write #include "FOLDER/...", without showing them the folders beside it.
function(purrel_expose target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

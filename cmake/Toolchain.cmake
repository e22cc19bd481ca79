# Compiler, flags, linker and cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The game's formulas are pinned to plain 32-bit arithmetic, so nothing may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# With Clang 19, std::stable_sort of libstdc++ 12 warns about its own insides.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(PURREL_VERSION="${PROJECT_VERSION}" PURREL_DEVELOPMENT=$<BOOL:${PURREL_DEVELOPMENT}>)

if(PURREL_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
# libFuzzer itself is linked only into the fuzz targets, which give it their entry point.
if(PURREL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment starts a page of its own. Without that, mold 1.10 can put a one-byte thread-local variable in the
    # gap before the writable segment, where the loader cannot protect it, and the program then fails to start with
    # "cannot apply additional memory protection after relocation".
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

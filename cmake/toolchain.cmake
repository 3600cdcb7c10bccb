set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Contracted multiply-adds would make one seed play differently from machine to machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 reports overlaps and overflows that cannot happen inside std::string's own code.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-stringop-overflow>")

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and let checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every program of a sanitizer build carries the defaults of its checks.
string(TOUPPER "${CMAKE_BUILD_TYPE}" VEXMOOR_BUILD_TYPE)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${VEXMOOR_BUILD_TYPE}}" MATCHES "-fsanitize=[a-z,]*address")
    add_library(vexmoor_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries(vexmoor_sanitizer_defaults)
endif()

# Lists the C++ sources in and below the given folders.
function(vexmoor_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file includes, plus any that are given.
function(vexmoor_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
        <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp>
        <glm/geometric.hpp> ${ARGN})
endfunction()

# The game's programs leave out the code and data that nothing calls, and pack the relocations of
# their tables, which the loader otherwise reads in full at every start: together 1.2 MB less of the
# program in memory. mold cannot pack them for this glibc yet; GNU ld can, in a second.
include(CheckLinkerFlag)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VEXMOOR_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# For the libraries whose code the game's programs link.
function(vexmoor_sections target)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
endfunction()

function(vexmoor_lean_program target)
    vexmoor_sections(${target})
    target_link_options(${target} PRIVATE LINKER:--gc-sections)
    if(VEXMOOR_PACKED_RELOCATIONS)
        target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
        # The code that a start, Home and a battle run lies together at the front, so that its
        # pages are few (tools/layout/record remakes the list; what is not listed stays as it was).
        set(order ${CMAKE_SOURCE_DIR}/cmake/text-order.ld)
        if(EXISTS ${order})
            target_link_options(${target} PRIVATE LINKER:-T,${order})
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
        endif()
    endif()
endfunction()

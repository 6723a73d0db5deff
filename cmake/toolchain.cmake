set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# ccache serves precompiled headers only with this sloppiness.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
# Only the check build stops at a warning. Another compiler or optimisation level may warn falsely
# (g++ 12 at -O3 sees overflows in std::string concatenation), and a packager's build must still finish.
option(TAMBERIN_WERROR "Treat warnings as errors" OFF)
if(TAMBERIN_WERROR)
    add_compile_options(-Werror)
endif()
# g++ 12 reports overlaps that cannot happen inside std::string (GCC bug 105329).
add_compile_options(-Wno-restrict)

# The settings that every library, program and test of the project shares.
function(tamberin_target target)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <map> <memory> <optional> <span> <string> <string_view> <vector>
        <fmt/format.h>)
    if(TAMBERIN_SANITIZE)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
endfunction()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

set(VELKAR_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

# No contraction: a run must give the same floats on every processor.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# g++ 12 raises these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                    -Wno-array-bounds)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(VELKAR_SANITIZE)
  add_compile_options(-fsanitize=${VELKAR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELKAR_SANITIZE})
endif()

# A precompiled header embeds its checkout's paths, so no other checkout can reuse what a shared compiler cache holds
# for the files that use it. With VELKAR_PRECOMPILE off, the same headers are included into every file instead: each
# file compiles slower, but checkouts in different folders share the cache.
option(VELKAR_PRECOMPILE "Precompile the headers that nearly every file includes" ON)

# Paths are made relative to the checkout, so that checkouts in different folders share one cache. Not with
# precompiled headers: a header precompiled in another checkout would carry that checkout's files as its
# dependencies, and once that checkout is gone every file that uses it would be rebuilt at each build.
find_program(CCACHE ccache)
if(CCACHE)
  if(VELKAR_PRECOMPILE)
    set(velkar_share_across_checkouts)
  else()
    set(velkar_share_across_checkouts CCACHE_NOHASHDIR=1)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" ${velkar_share_across_checkouts} CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
  add_compile_options(-fpch-deps)
endif()

function(velkar_precompile target)
  if(VELKAR_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    foreach(header IN LISTS ARGN)
      string(REGEX REPLACE "^<(.*)>$" "\\1" header "${header}")
      target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
    endforeach()
  endif()
endfunction()

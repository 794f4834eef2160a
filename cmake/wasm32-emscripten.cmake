# The core in WebAssembly with Debian's emscripten (make web, make test-web): the core's libraries,
# its test suites run under node, and the web page's module. WASM_PREFIX is the prefix that
# scripts/build-web-deps builds once: GMP, MPFR and GoogleTest for wasm32.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(WASM_PREFIX "" CACHE PATH "GMP, MPFR and GoogleTest for wasm32 (scripts/build-web-deps)")
if(WASM_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${WASM_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${WASM_PREFIX})
    # pkg-config finds MPFR's and GMP's files there alone, never the host's.
    set(ENV{PKG_CONFIG_LIBDIR} ${WASM_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
endif()

# emscripten's output for node runs under the machine's Node 20 only without its experimental
# fetch, which the output's loader mistakes for a browser's.
set(CMAKE_CROSSCOMPILING_EMULATOR node;--no-experimental-fetch CACHE STRING
    "node with the flags emscripten's output needs" FORCE)

# Exceptions are caught (emscripten leaves them out unless asked): the root's failure for a
# negative X is an exception, as on every other machine.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

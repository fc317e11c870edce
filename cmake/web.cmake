# Compiles the whole program to WebAssembly with Debian's emscripten, for a page in the browser: a
# module that the page makes (and makes again for a fresh start), with WebAssembly's own
# exceptions (the program's errors are exceptions). Optimised for speed at -O2: the first paint
# runs in the browser's baseline code, where every call that is not inlined counts, while the
# page's weight is well within its bounds (at -Os, decoding the skin took several times longer).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")

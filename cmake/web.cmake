# Compiles the whole program to WebAssembly with Debian's emscripten, for a page in the browser: a
# module that the page makes (and makes again for a fresh start), with C++ exceptions caught (the
# program's errors are exceptions).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# Compiles the calculator to WebAssembly with Debian's emscripten: programs as .js with their .wasm,
# run under node, which lends them its standard input and files. The module is compiled at once
# rather than fetched (node 20's fetch takes no file path), and C++ exceptions are caught (the
# calculator's errors are exceptions).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1")

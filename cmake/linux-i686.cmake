# Cross-compiles the calculator for 32-bit x86 Linux: the release's instruction set and its 32-bit
# code paths (no __int128, the x87 with GCC's 32-bit code generation); its programs run here
# under qemu.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROSS_TRIPLET i686-linux-gnu)
set(QEMU_ARCHITECTURE i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

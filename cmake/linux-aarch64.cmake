# Cross-compiles the calculator for 64-bit ARM Linux; its programs run here under qemu.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROSS_TRIPLET aarch64-linux-gnu)
set(QEMU_ARCHITECTURE aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)

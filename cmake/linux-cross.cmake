# What the Linux cross toolchains share: Debian's cross compilers, the target's libraries (MPFR and
# GMP, for the tests) from Debian's multiarch folders, programs linked
# statically so that qemu needs no loader or libraries of the target, and qemu to run them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${QEMU_ARCHITECTURE}-static)

# What both mingw-w64 toolchains share: the posix-thread compilers (std::thread and std::mutex for the
# test and benchmark libraries), static linking so that no mingw DLL has to travel with a program,
# and the mingw stdio, whose printf formats long double (the Windows C runtime's does not).
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# zlib too: its import library would make the program need zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
# Resource scripts are read in code page 1250, the program's own.
set(CMAKE_RC_FLAGS_INIT "-c 1250")

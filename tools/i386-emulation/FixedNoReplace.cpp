// Loaded into Wine's 32-bit side under qemu-i386: qemu 7.2 takes MAP_FIXED_NOREPLACE for a mere
// hint and maps elsewhere, and Wine fails at once ("failed to map the shared user data"). This
// gives the flag its meaning: the mapping lands at the address asked for, or the call fails.
#include <dlfcn.h>
#include <sys/mman.h>
#include <cerrno>
#include <cstdlib>

namespace {

// The system's own function of that name (mmap or mmap64, which differ in the offset's width).
template <typename Offset>
auto SystemMap(const char* name) {
  return reinterpret_cast<void* (*)(void*, size_t, int, int, int, Offset)>(dlsym(RTLD_NEXT, name));
}

template <typename Offset>
void* MapExactly(const char* name, void* address, size_t length, int protection, int flags,
                 int file, Offset offset) {
  static const auto map = SystemMap<Offset>(name);
  if (!(flags & MAP_FIXED_NOREPLACE)) {
    return map(address, length, protection, flags, file, offset);
  }
  void* placed = map(address, length, protection, flags & ~MAP_FIXED_NOREPLACE, file, offset);
  if (placed == MAP_FAILED || placed == address) {
    return placed;
  }
  munmap(placed, length);
  errno = EEXIST;
  return MAP_FAILED;
}

// The 64-bit programs that Wine starts from here would only complain about a 32-bit preload.
__attribute__((constructor)) void KeepOutOfChildren() { unsetenv("LD_PRELOAD"); }

}  // namespace

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int file,
                      off_t offset) {
  return MapExactly<off_t>("mmap", address, length, protection, flags, file, offset);
}

extern "C" void* mmap64(void* address, size_t length, int protection, int flags, int file,
                        off64_t offset) {
  return MapExactly<off64_t>("mmap64", address, length, protection, flags, file, offset);
}

// Runs a command where every 32-bit x86 program that it or its children start runs under
// qemu-i386, for a kernel that refuses 32-bit code: a user and mount namespace of its own with a
// binfmt_misc of its own, in which i386 ELF files are handed to qemu. Nothing outside changes.
// Each 32-bit program gets the preload that mends qemu's MAP_FIXED_NOREPLACE.
//   wine-i386-emulated QEMU PRELOAD COMMAND [ARGUMENT...]
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const kBinfmt = "/proc/sys/fs/binfmt_misc";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "wine-i386-emulated: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

void WriteFile(const std::string& path, const std::string& text) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    Fail("cannot write " + path);
  }
  close(file);
}

// The same user and group inside as outside: Wine's server socket and prefix stay the caller's.
void EnterOwnNamespaces() {
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    Fail("cannot make a user and mount namespace");
  }
  WriteFile("/proc/self/setgroups", "deny");
  WriteFile("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1");
  WriteFile("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1");
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    Fail("cannot make the mounts private");
  }
  if (mount("binfmt_misc", kBinfmt, "binfmt_misc", 0, nullptr) != 0) {
    Fail(std::string("cannot mount a binfmt_misc of its own on ") + kBinfmt);
  }
}

// qemu's own i386 pattern: the ELF header of a 32-bit little-endian executable or shared object
// for machine 3. F opens qemu now, so that it is found whatever the mounts; P keeps argv[0].
void HandI386ToQemu(const std::string& qemu) {
  const std::string magic =
      "\\x7fELF\\x01\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
      "\\x02\\x00\\x03\\x00";
  const std::string mask =
      "\\xff\\xff\\xff\\xff\\xff\\xfe\\xfe\\x00\\xff\\xff\\xff\\xff\\xff\\xff"
      "\\xff\\xff\\xfe\\xff\\xff\\xff";
  WriteFile(std::string(kBinfmt) + "/register",
            ":i386:M::" + magic + ":" + mask + ":" + qemu + ":FP");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: wine-i386-emulated QEMU PRELOAD COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const std::string qemu = argv[1];
  const std::string preload = argv[2];
  if (access(qemu.c_str(), X_OK) != 0) {
    Fail("cannot run " + qemu);
  }
  if (access(preload.c_str(), R_OK) != 0) {
    Fail("cannot read " + preload);
  }
  EnterOwnNamespaces();
  HandI386ToQemu(qemu);
  // qemu gives the variable to the emulated program alone.
  setenv("QEMU_SET_ENV", ("LD_PRELOAD=" + preload).c_str(), 1);
  execvp(argv[3], argv + 3);
  Fail(std::string("cannot run ") + argv[3]);
}

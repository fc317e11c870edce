// Runs a command as on a kernel that runs no 32-bit x86 code: any process of it that makes a
// 32-bit system call is killed at once, so a 32-bit program started natively dies on its first
// call. Shows, on a machine that would run 32-bit programs, the way taken where it cannot.
//   refuse-32-bit COMMAND [ARGUMENT...]
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: refuse-32-bit COMMAND [ARGUMENT...]\n");
    return 2;
  }
  sock_filter allow_64_bit_only[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {sizeof allow_64_bit_only / sizeof allow_64_bit_only[0], allow_64_bit_only};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::fprintf(stderr, "refuse-32-bit: cannot install the filter: %s\n", std::strerror(errno));
    return 1;
  }
  execvp(argv[1], argv + 1);
  std::fprintf(stderr, "refuse-32-bit: cannot run %s: %s\n", argv[1], std::strerror(errno));
  return 1;
}

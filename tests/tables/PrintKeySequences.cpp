// key-sequences: prints the keystroke tables' sequences, one a line, for running them through the
// key tool of each build.
#include <iostream>

#include "tests/tables/KeySequenceTables.h"

int main() {
  for (const std::string& sequence : AllKeySequences()) std::cout << sequence << '\n';
  return 0;
}

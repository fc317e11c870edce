// Writes a corpus of conversion cases with their exact answers, for builds without MPFR: the same
// cases every time, unless another seed is given.
//   make-conversion-corpus FILE [SEED]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "calc/FloatEnvironment.h"
#include "tests/differential/CaseGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: make-conversion-corpus FILE [SEED]\n";
    return 2;
  }
  SetArithmeticEnvironment();
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : DifferentialSeed;
  std::mt19937_64 random(seed);
  std::ofstream corpus(argv[1], std::ios::binary);
  corpus << "# seed " << seed << '\n';
  for (const ReadingCase& c : MakeReadingCases(random, 2000)) corpus << CorpusLine(c) << '\n';
  for (const WritingCase& c : MakeWritingCases(random, 5000)) corpus << CorpusLine(c) << '\n';
  if (!corpus.flush()) {
    std::cerr << "make-conversion-corpus: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}

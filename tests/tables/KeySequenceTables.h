// The keystroke tables: key sequences on a calculator right after window creation, with the
// display and the errors they leave. The calculator's tests check them; the key tool of every
// other build runs their sequences and must print what the native one prints.
#pragma once

#include <string>
#include <vector>

struct SequenceCase {
  std::string sequence;  // key tokens separated by blanks, as calc-keys reads them
  std::string display;
  std::vector<std::string> errors;  // messages, in the order the keys raised them
};

// Typing, backspace, clear and the sign key on typed numbers.
extern const std::vector<SequenceCase> NumberEntryCases;
// Operators, equals, the sign key and division by zero.
extern const std::vector<SequenceCase> EvaluationCases;
// Texts that are not numbers, and overflows.
extern const std::vector<SequenceCase> ErrorCases;

// The sequences of all three tables, in order.
std::vector<std::string> AllKeySequences();

// `count` zeros, for long typed numbers.
std::string Zeros(int count);

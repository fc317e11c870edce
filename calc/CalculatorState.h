// The calculator state: one set of six variables for the whole program, zero-filled at load.
#pragma once

#include <cstdint>
#include <string>

// Codes of the pending operation.
enum : std::int32_t { OpNone = 0, OpMultiply = 1, OpDivide = 2, OpSubtract = 3, OpAdd = 4 };

struct CalculatorState {
  std::string EntryText;            // working copy of the display text
  std::int32_t PendingOp = OpNone;  // applied by the next evaluation
  std::int32_t CommaPos = 0;        // 1-based position of the first comma in EntryText; 0 = none
  std::int32_t StartNewNumber = 0;  // 1 = the next digit or comma key first empties the display
  double HaveOperand = 0.0;         // 1.0 = Accumulator holds a first operand; only 0.0 or 1.0
  double Accumulator = 0.0;         // the running value
};

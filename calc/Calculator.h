// The calculator's keys and Evaluate: immediate execution, left to right, on the display text.
#pragma once

#include <cstdint>
#include <string>

#include "calc/CalculatorState.h"
#include "calc/Display.h"
#include "calc/Extended.h"

// Works on a state and a display that it does not own. Keys that fail raise EConvertError or
// EOverflow and stop at the failing step; what they changed before stays changed.
class Calculator {
 public:
  Calculator(CalculatorState& state, Display& display) : state_(state), display_(display) {}

  // The window creation's four steps.
  void Create();
  // A digit or comma key; `character` is the key's text, "0" to "9" or ",".
  void EnterCharacter(const std::string& character);
  void Backspace();
  void Clear();
  // Applies the pending operation, or takes the first operand, and shows the accumulator.
  void Evaluate();
  // An operator key: Evaluate, then `code` (OpMultiply to OpAdd) becomes the pending operation.
  void Operator(std::int32_t code);
  void Equals();
  void ChangeSign();

 private:
  Extended DisplayValue() const;
  // Appends to the display text as it reads at this moment.
  void Append(const std::string& character);
  void ShowEmptyAsZero();

  CalculatorState& state_;
  Display& display_;
};

// The calculator's keys: number entry edits the display text, the others read it as a number.
#include "calc/Calculator.h"

#include "calc/Exception.h"
#include "calc/ExtendedArithmetic.h"
#include "calc/NumberText.h"

namespace {

// The result of an operation, or the error it reported.
Extended Checked(const ExtendedResult& result) {
  // Comes before the return, so an operation whose error is raised never reaches the accumulator
  // or the display.
  RaiseFloatErrors(result.errors);
  return result.value;
}

// Rounds to double as the accumulator stores it; beyond the largest finite double this overflows.
double Stored(Extended value) {
  const DoubleResult rounded = RoundToDouble(value);
  RaiseFloatErrors(rounded.errors);
  return rounded.value;
}

}  // namespace

void Calculator::Create() {
  // Accumulator needs no reset: with HaveOperand at 0 the next Evaluate overwrites it from the
  // display.
  state_.CommaPos = 0;
  state_.HaveOperand = 0.0;
  state_.StartNewNumber = 1;
  state_.PendingOp = OpNone;
}

void Calculator::EnterCharacter(const std::string& character) {
  if (state_.StartNewNumber == 1) {
    display_.SetText("");
    state_.StartNewNumber = 0;
  }
  state_.EntryText = display_.Text();
  const std::string::size_type comma = state_.EntryText.find(DecimalSeparator);
  // For "12,5" the comma is at index 2 and CommaPos becomes 3. A further comma is then dropped
  // silently.
  state_.CommaPos = comma == std::string::npos ? 0 : static_cast<std::int32_t>(comma + 1);
  const bool isComma = character == std::string(1, DecimalSeparator);
  if (state_.CommaPos == 0 && isComma) Append(character);
  if (!isComma) Append(character);
}

void Calculator::Append(const std::string& character) {
  std::string text = display_.Text();
  text += character;
  display_.SetText(text);
}

void Calculator::Backspace() {
  // A single character becomes "0" rather than an empty display: "12" gives "1", then "0".
  if (display_.Text().size() < 2) {
    state_.EntryText = "0";
    display_.SetText("0");
    return;
  }
  state_.EntryText = display_.Text();
  state_.EntryText.pop_back();
  display_.SetText(state_.EntryText);
}

void Calculator::Clear() {
  display_.SetText("0");
  state_.HaveOperand = 0.0;
  state_.PendingOp = OpNone;
  state_.StartNewNumber = 1;
}

void Calculator::Evaluate() {
  // Set before any step that can raise an error, so even after a failure the next digit starts a
  // new number.
  state_.StartNewNumber = 1;
  ShowEmptyAsZero();
  // Operations run in extended precision on this copy, and Stored rounds the result to double.
  const Extended accumulator = state_.Accumulator;
  if (state_.HaveOperand == 0.0) {
    state_.Accumulator = Stored(DisplayValue());
    state_.HaveOperand = 1.0;
  } else {
    switch (state_.PendingOp) {
      case OpMultiply:
        state_.Accumulator = Stored(Checked(Multiply(DisplayValue(), accumulator)));
        break;
      case OpDivide:
        if (DisplayValue().IsZero()) {
          // Dividing by zero raises no error: the calculation is dropped and the display shows
          // zero.
          Clear();
          state_.Accumulator = 0.0;
        } else {
          state_.Accumulator = Stored(Checked(Divide(accumulator, DisplayValue())));
        }
        break;
      case OpSubtract:
        state_.Accumulator = Stored(Checked(Subtract(accumulator, DisplayValue())));
        break;
      case OpAdd:
        state_.Accumulator = Stored(Checked(Add(DisplayValue(), accumulator)));
        break;
    }
  }
  display_.SetText(NumberToDisplayText(state_.Accumulator));
}

void Calculator::Operator(std::int32_t code) {
  // The earlier operation must be applied before code replaces it. Thus 2 + 3 × 4 = shows 5 at the
  // × key and ends at 20.
  Evaluate();
  state_.PendingOp = code;
}

void Calculator::Equals() {
  Evaluate();
  // The next Evaluate takes the display as a new first operand, so PendingOp, though still set, is
  // not applied again: after 2 + 3 = a second = keeps 5.
  state_.HaveOperand = 0.0;
}

void Calculator::ChangeSign() {
  ShowEmptyAsZero();
  // Changes only the display; the accumulator and the pending operation stay as they are.
  display_.SetText(NumberToDisplayText(Checked(Multiply(DisplayValue(), -1.0))));
}

Extended Calculator::DisplayValue() const { return DisplayTextToNumber(display_.Text()); }

void Calculator::ShowEmptyAsZero() {
  if (display_.Text().empty()) display_.SetText("0");
}

// Choosing the rows: the calculator run beside the window, key for key, so that a row is taken
// only where it shows on the window what the table says.
#include "tests/window-driver/KeystrokeTable.h"

#include <optional>
#include <sstream>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/FloatEnvironment.h"
#include "calc/Keys.h"
#include "calc/TextDisplay.h"
#include "tests/tables/KeySequenceTables.h"

namespace {

struct TSession {
  CalculatorState state;
  TextDisplay display{"0"};
  std::optional<Calculator> calculator;

  TSession() {
    calculator.emplace(state, display);
    calculator->Create();
  }
  TSession(const TSession& other) : state(other.state), display(other.display) {
    calculator.emplace(state, display);
  }
  TSession& operator=(const TSession& other) {
    state = other.state;
    display = other.display;
    return *this;
  }

  // The display after C and the tokens; nothing when a key raised an error.
  std::optional<std::string> After(const std::string& tokens) {
    PressKey(*calculator, Key::Clear);
    std::istringstream words(tokens);
    std::string word;
    try {
      while (words >> word) {
        const auto pressed = KeysOfToken(word);
        if (!pressed) return std::nullopt;
        for (const Key key : *pressed) PressKey(*calculator, key);
      }
    } catch (const Exception&) {
      return std::nullopt;
    }
    return display.Text();
  }
};

bool Typed(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789,") == std::string::npos;
}

// The ways of typing a display: its digits and commas, or a negative number as 0 less it.
std::vector<std::string> Typings(const std::string& display) {
  std::vector<std::string> typings;
  if (Typed(display)) typings.push_back(display);
  if (display.size() > 1 && display[0] == '-' && Typed(display.substr(1))) {
    typings.push_back("0 - " + display.substr(1) + " =");
  }
  return typings;
}

}  // namespace

std::vector<TTableRow> RowsToClick() {
  SetArithmeticEnvironment();
  std::vector<TTableRow> rows;
  TSession session;
  for (const auto* table : {&NumberEntryCases, &EvaluationCases, &ErrorCases}) {
    for (const SequenceCase& c : *table) {
      if (!c.errors.empty()) continue;
      for (const std::string& typing : Typings(c.display)) {
        TSession trial = session;
        if (trial.After(typing) == c.display && trial.After(c.sequence) == c.display) {
          rows.push_back({c.sequence, c.display, typing});
          session = trial;
          break;
        }
      }
    }
  }
  return rows;
}

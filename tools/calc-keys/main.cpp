// calc-keys: drives one calculator with key tokens from standard input and prints its display
// after each token, preceded by "! " and the error box's text when a key raised an error.
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/FloatEnvironment.h"
#include "calc/Keys.h"
#include "calc/TextDisplay.h"
#include "ui/ErrorBoxText.h"

int main(int argc, char**) {
  if (argc != 1) {
    std::cerr << "usage: calc-keys < KEY-TOKENS  (reads 0-9 , + - * / = +- BS C from standard\n"
                 "                               input and prints the display after each; it\n"
                 "                               takes no arguments)\n";
    return 2;
  }
#ifdef _WIN32
  // Lines end with LF alone, as on every other build.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  SetArithmeticEnvironment();
  CalculatorState state;
  TextDisplay display("0");
  Calculator calculator(state, display);
  calculator.Create();

  std::string token;
  while (std::cin >> token) {
    const auto keys = KeysOfToken(token);
    if (!keys) {
      std::cout.flush();
      std::cerr << "calc-keys: unknown key token '" << token
                << "' (keys: 0-9 , + - * / = +- BS C)\n";
      return 2;
    }
    try {
      for (const Key key : *keys) PressKey(calculator, key);
    } catch (const Exception& error) {
      std::cout << "! " << ErrorBoxText(error.Message()) << '\n';
    }
    std::cout << display.Text() << '\n';
  }
  return 0;
}

// The data store's own error: a name that another item of the store already has.
#pragma once

#include <stdexcept>

class EDaneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Taka nazwa danych już istnieje", in code page 1250 like every text of the program.
inline constexpr char DuplicateNameMessage[] = "Taka nazwa danych ju\xBF istnieje";

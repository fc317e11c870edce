// The data store's own error: a name that another item of the store already has.
#pragma once

#include "base/Exception.h"

class EDaneError : public Exception {
 public:
  using Exception::Exception;
};

// "Taka nazwa danych już istnieje", in code page 1250 like every text of the program.
inline constexpr char DuplicateNameMessage[] = "Taka nazwa danych ju\xBF istnieje";

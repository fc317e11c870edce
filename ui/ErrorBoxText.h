// The text that the error box shows for an error's message.
#pragma once

#include <string>

// The message with a full stop appended when it is not empty and the code of its last
// character is above that of "." (so a letter or digit gets one; ".", ",", "-" or a blank does
// not).
std::string ErrorBoxText(const std::string& message);

// The error box's text rule.
#include "ui/ErrorBoxText.h"

std::string ErrorBoxText(const std::string& message) {
  // Character codes are compared as unsigned 8-bit values, so a Polish letter counts as above ".".
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

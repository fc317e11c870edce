// The program's errors and their fixed messages.
#include "calc/Exception.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

EOverflow::EOverflow() : Exception("Floating point overflow") {}

// The widget layer's error messages.
#include "core/Errors.h"

const char* const StreamReadError = "Stream read error";
const char* const InvalidPropertyValue = "Invalid property value";

EListError::EListError(long long index)
    : std::runtime_error("List index out of bounds (" + std::to_string(index) + ")") {}

EAssignError::EAssignError(const std::string& sourceClass, const std::string& destinationClass)
    : std::runtime_error("Cannot assign a " + sourceClass + " to a " + destinationClass) {}

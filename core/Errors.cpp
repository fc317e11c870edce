// The messages of the object model's and the window description's errors.
#include "core/Errors.h"

EListError::EListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EAssignError::EAssignError(const std::string& sourceClass, const std::string& destinationClass)
    : Exception("Cannot assign a " + sourceClass + " to a " + destinationClass) {}

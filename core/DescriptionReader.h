// Reading a window description into components: the root's properties, then its nested
// components, created by class name, owned by the root, their events bound to the root's methods.
#pragma once

#include <string_view>

#include "core/ClassInfo.h"
#include "core/Component.h"
#include "core/Description.h"

// Reads the binary form into `root`, whose class must be the description's root class.
// Every component read is loading until all have been read; then each, in the order read (the
// root first), is told Loaded. Raises EReadError saying what is wrong; on failure the components
// created so far are destroyed again and the root is no longer loading.
void ReadDescription(std::string_view bytes, TComponent& root, const ClassRegistry& classes);
void ReadDescription(const ObjectDescription& description, TComponent& root,
                     const ClassRegistry& classes);

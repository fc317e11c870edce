// A Unix socket that listens at a path, for the tests that play a bus to the status.
#pragma once

#include <string>

// The socket's descriptor, listening for one connection at `path`; -1 where it cannot.
int ListeningSocket(const std::string& path);

// The program's 8-bit texts (code page 1250, as on a Polish Windows) as the page's UTF-8.
#pragma once

#include <string>

std::string PageText(const std::string& text);

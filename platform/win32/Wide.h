// UTF-8 to UTF-16 for the system's wide-text functions.
#pragma once

#include <string>

namespace nPlatform {

std::wstring mWiden(const std::string& text);

}  // namespace nPlatform

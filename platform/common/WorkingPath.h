// The folder separator of this build's file system and the number of this process (which keeps
// temporary files of processes side by side apart), given by each build's own WorkingPath.cpp.
#pragma once

#include <cstdint>

namespace nPlatform {

extern const char kWorkingPathSeparator;
std::uint32_t mProcessNumber();

}  // namespace nPlatform

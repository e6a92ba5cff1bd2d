// The folder separator of this build's file system, given by its own WorkingPath.cpp.
#pragma once

namespace nPlatform {

extern const char kWorkingPathSeparator;

}  // namespace nPlatform

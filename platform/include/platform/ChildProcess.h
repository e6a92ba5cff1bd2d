// Runs this program again as a child process with other arguments and waits for it (tests that
// need two processes).
#pragma once

#include <string>
#include <vector>

namespace nPlatform {

// The child's exit code, or -1 when it could not be started.
int mRunSelf(const std::vector<std::string>& arguments);

}  // namespace nPlatform

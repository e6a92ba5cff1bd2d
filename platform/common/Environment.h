// The process environment, shared with every plug-in the process loads: the channel through which
// the headless host hands settings to the platform stand-ins inside the plug-ins.
#pragma once

#include <string>

namespace nPlatform {

// False when the variable is not set.
bool mGetEnvironment(const std::string& name, std::string& value);
// An empty value removes the variable.
void mSetEnvironment(const std::string& name, const std::string& value);

}  // namespace nPlatform

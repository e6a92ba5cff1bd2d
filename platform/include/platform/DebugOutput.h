// The debugger output: a text for an attached debugger. Every text is also handed to the capture
// hook, when one is set, so that tests can observe it.
#pragma once

#include <functional>
#include <string>

namespace nPlatform {

void mDebugOutput(const std::string& text);

// Receives every text written while it is set; an empty function removes it.
void mSetDebugOutputCapture(std::function<void(const std::string&)> capture);

}  // namespace nPlatform

// Debugger output on Windows: OutputDebugStringA; every text also goes to the capture hook.
#include "platform/DebugOutput.h"

#include "../common/Capture.h"

#include <windows.h>

namespace nPlatform {

void mDebugOutput(const std::string& text)
{
    mDeliverDebugOutput(text);
    OutputDebugStringA(text.c_str());
}

}  // namespace nPlatform

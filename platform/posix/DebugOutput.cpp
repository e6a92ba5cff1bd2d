// Debugger output stand-in: texts go to the capture hook, or to standard error.
#include "platform/DebugOutput.h"

#include "../common/Capture.h"

#include <cstdio>

namespace nPlatform {

void mDebugOutput(const std::string& text)
{
    if (!mDeliverDebugOutput(text)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
}

}  // namespace nPlatform

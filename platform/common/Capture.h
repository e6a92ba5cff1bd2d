// The capture hooks of the debugger-output and event-log sinks, shared by both implementations.
#pragma once

#include "platform/EventLog.h"

#include <string>

namespace nPlatform {

// Hand a text or report to the capture hook; false when none is set.
bool mDeliverDebugOutput(const std::string& text);
bool mDeliverEventLogReport(const tEventLogReport& report);

}  // namespace nPlatform

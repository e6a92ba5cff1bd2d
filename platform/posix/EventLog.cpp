// Event log stand-in: a source is a name; reports go to the capture hook, or to standard error.
#include "platform/EventLog.h"

#include "../common/Capture.h"

#include <cstdio>

namespace nPlatform {

namespace {
struct tSource {
    std::string fServer;
    std::string fSource;
};
}  // namespace

tEventSource mRegisterEventSource(const std::string& server, const std::string& source)
{
    return new tSource{server, source};
}

void mDeregisterEventSource(tEventSource source)
{
    delete static_cast<tSource*>(source);
}

bool mReportEvent(tEventSource source, std::uint16_t type, std::uint16_t category, std::uint32_t eventID,
                  const std::string& text)
{
    if (!source) {
        return false;
    }
    const tSource& from = *static_cast<tSource*>(source);
    if (!mDeliverEventLogReport(tEventLogReport{from.fServer, from.fSource, type, category, eventID, text})) {
        std::fprintf(stderr, "[event log] %s (type %u, event 0x%08X): %s\n", from.fSource.c_str(),
                     static_cast<unsigned>(type), static_cast<unsigned>(eventID), text.c_str());
    }
    return true;
}

}  // namespace nPlatform

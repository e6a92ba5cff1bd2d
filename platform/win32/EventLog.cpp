// Event log on Windows: RegisterEventSourceA, ReportEventA, DeregisterEventSource; every report
// also goes to the capture hook.
#include "platform/EventLog.h"

#include "../common/Capture.h"

#include <windows.h>

namespace nPlatform {

namespace {
// Ties a system event source handle to the server and source names it was opened with, so each
// report can also be handed to the capture hook under those names. The tEventSource given out is a
// heap-allocated tSource, which the caller must deregister once, after its last report.
struct tSource {
    HANDLE fHandle;
    std::string fServer;
    std::string fSource;
};
}  // namespace

tEventSource mRegisterEventSource(const std::string& server, const std::string& source)
{
    // A null server name means the local machine.
    HANDLE handle = RegisterEventSourceA(server.empty() ? nullptr : server.c_str(), source.c_str());
    if (!handle) {
        return nullptr;
    }
    return new tSource{handle, server, source};
}

void mDeregisterEventSource(tEventSource source)
{
    tSource* open = static_cast<tSource*>(source);
    if (open) {
        DeregisterEventSource(open->fHandle);
        delete open;
    }
}

bool mReportEvent(tEventSource source, std::uint16_t type, std::uint16_t category, std::uint32_t eventID,
                  const std::string& text)
{
    if (!source) {
        return false;
    }
    const tSource& to = *static_cast<tSource*>(source);
    // Capture comes before the system call, so the hook gets the report even when ReportEventA
    // fails.
    mDeliverEventLogReport(tEventLogReport{to.fServer, to.fSource, type, category, eventID, text});
    LPCSTR strings[1] = {text.c_str()};
    return ReportEventA(to.fHandle, type, category, eventID, nullptr, 1, 0, strings, nullptr) != 0;
}

}  // namespace nPlatform

// The capture hooks: set, cleared and called under a lock.
#include "Capture.h"

#include "platform/DebugOutput.h"

#include <functional>
#include <mutex>
#include <utility>

namespace nPlatform {

namespace {
// Keeps one optional callback for debug text and one for event-log reports, and hands records to
// them. The setters replace a callback and the deliver functions call it, both under that
// capture's own mutex, so a hook is never swapped while it runs. Setting an empty function clears
// the hook, and deliveries then return false.
template <class tRecord>
class tCapture {
public:
    void mSet(std::function<void(const tRecord&)> hook)
    {
        std::lock_guard<std::mutex> hold(fMutex);
        fHook = std::move(hook);
    }
    bool mDeliver(const tRecord& record)
    {
        std::lock_guard<std::mutex> hold(fMutex);
        if (!fHook) {
            return false;
        }
        // The hook runs with the mutex held, so it must not set or deliver to the same capture
        // again.
        fHook(record);
        return true;
    }

private:
    std::mutex fMutex;
    std::function<void(const tRecord&)> fHook;
};

tCapture<std::string>& DebugCapture()
{
    static tCapture<std::string> capture;
    return capture;
}

tCapture<tEventLogReport>& EventLogCapture()
{
    static tCapture<tEventLogReport> capture;
    return capture;
}
}  // namespace

bool mDeliverDebugOutput(const std::string& text)
{
    return DebugCapture().mDeliver(text);
}

bool mDeliverEventLogReport(const tEventLogReport& report)
{
    return EventLogCapture().mDeliver(report);
}

void mSetDebugOutputCapture(std::function<void(const std::string&)> capture)
{
    DebugCapture().mSet(std::move(capture));
}

void mSetEventLogCapture(std::function<void(const tEventLogReport&)> capture)
{
    EventLogCapture().mSet(std::move(capture));
}

}  // namespace nPlatform

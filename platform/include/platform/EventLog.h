// The system event log: registering an event source and reporting events to it. Every report is
// also handed to the capture hook, when one is set, so that tests can observe it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nPlatform {

// Event types as the event log numbers them.
constexpr std::uint16_t kEventSuccess = 0;
constexpr std::uint16_t kEventError = 1;
constexpr std::uint16_t kEventWarning = 2;
constexpr std::uint16_t kEventInformation = 4;
constexpr std::uint16_t kEventAuditSuccess = 8;
constexpr std::uint16_t kEventAuditFailure = 16;

struct tEventLogReport {
    std::string fServer;
    std::string fSource;
    std::uint16_t fType;
    std::uint16_t fCategory;
    std::uint32_t fEventID;
    std::string fText;  // the one insertion string
};

// An open event source; null when registration failed.
using tEventSource = void*;

// Registers `source` on `server` (empty: this computer).
tEventSource mRegisterEventSource(const std::string& server, const std::string& source);
void mDeregisterEventSource(tEventSource source);
// Reports one event with one insertion string and no user or data; false when it failed.
bool mReportEvent(tEventSource source, std::uint16_t type, std::uint16_t category, std::uint32_t eventID,
                  const std::string& text);

// Receives every report made while it is set; an empty function removes it.
void mSetEventLogCapture(std::function<void(const tEventLogReport&)> capture);

}  // namespace nPlatform

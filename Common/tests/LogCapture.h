// Test fixture support: switches log destinations on with their output captured, and everything
// off again afterwards.
#pragma once

#include "Log/Log.h"
#include "Log/LogStream.h"
#include "platform/DebugOutput.h"
#include "platform/EventLog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

// Collects debugger text and event-log reports in vectors for the length of one test. SetUp
// installs both captures before it turns the debugger destination on, and TearDown switches every
// destination off before it removes the captures, because their lambdas hold this fixture's
// address. A mutex guards both vectors, since records may be sent from other threads.
class tLogCaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        nPlatform::mSetDebugOutputCapture([this](const std::string& text) {
            std::lock_guard<std::mutex> hold(fMutex);
            fDebugger.push_back(text);
        });
        nPlatform::mSetEventLogCapture([this](const nPlatform::tEventLogReport& report) {
            std::lock_guard<std::mutex> hold(fMutex);
            fEvents.push_back(report);
        });
        nLog::tLog::mInstance()->mSetDebugger(true);
    }

    void TearDown() override
    {
        nLog::tLog* log = nLog::tLog::mInstance();
        log->mSetDebugger(false);
        log->mSetConsole(false);
        log->mSetEventLog(false, nullptr, nullptr);
        log->mSetFile("", false, false);
        nPlatform::mSetDebugOutputCapture(nullptr);
        nPlatform::mSetEventLogCapture(nullptr);
    }

    // Returns a copy made under the mutex, so it stays valid while another thread goes on logging.
    std::vector<std::string> mDebuggerLines()
    {
        std::lock_guard<std::mutex> hold(fMutex);
        return fDebugger;
    }

    std::mutex fMutex;
    std::vector<std::string> fDebugger;
    std::vector<nPlatform::tEventLogReport> fEvents;
};

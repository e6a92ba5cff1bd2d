// Test harness for the patrol deliverables driven through the headless host: each test runs in a
// scratch folder of its own (the plug-in writes its log file in the current directory) and loads
// a deliverable by its full path.
#pragma once

#include "Session.h"

#include "Spec/MissionSpec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nPicketTest {

// The folder of the built plug-ins (the test's start folder), as an absolute path.
const std::string& mPluginFolder();
// Full path of a deliverable ("Picket01_XR").
std::string mPluginPath(const std::string& deliverable);
// Makes an empty scratch folder of that name below the start folder and moves into it.
void mEnterScratch(const std::string& name);
// The lines of a text file, empty when it does not exist.
std::vector<std::string> mReadLines(const std::string& path);
bool mFileExists(const std::string& path);

// One ship the host supplies to a team (interface operation 19).
struct tShipPlan {
    std::string fDesign;
    std::int32_t fHullClass = 0;
    std::int32_t fValue = 0;
    std::string fName;
};

// One team of a battle: its index, race, whether a human controls it, and its host ship records.
struct tTeamPlan {
    std::int32_t fTeam = 0;
    std::int32_t fRace = 0;
    bool fHuman = false;
    std::vector<tShipPlan> fShips;
};

// A patrol battle through the headless host on the authoritative side.
class tPicketBattle {
public:
    // Loads the deliverable in a scratch folder named after the running test.
    bool mLoad(const std::string& deliverable);
    // Set-up, the teams (operation 18), their ship records in plan order (operation 19; the host
    // accepts a human team's named ship with the record's hull class and value), then operation 2
    // and the confirmation of every created ship, which starts the battle. The Random answers are
    // queued right before the ship records.
    void mSetUp(const std::vector<tTeamPlan>& teams, const std::vector<std::int32_t>& randomAnswers = {});
    // The host identifier of the ship with that custom identifier (0 when there is none).
    std::int32_t mHostID(std::int32_t customID) const;
    // A ship event for the ship with that custom identifier, sent while the ship is subscribed.
    std::int32_t mShipEvent(std::int32_t code, std::int32_t customID, std::int32_t a0 = 0,
                            std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0);
    // Entries recorded since the mark, and a new mark.
    std::vector<const nHost::tEntry*> mSince(std::size_t mark) const;
    std::size_t mMark() const { return fSession.mTranscript().mEntries().size(); }

    nHost::tSession fSession;
    tMissionSpec* fSpec = nullptr;
};

}  // namespace nPicketTest

// The boundary the host sees: the abstract interface object with its 20 operations in slot order,
// the four host callbacks, and the two exports every plug-in defines.
#pragma once

#include <cstdint>
#include <type_traits>

class tShipSystemsInfo;
class tMissionSpec;
struct tMissionSetup;
struct tTeamRecord;
struct tShipRecord;
struct tShipRequest;

// Host callbacks use the callee-cleans convention of 32-bit Windows.
#if defined(_WIN32) && !defined(_WIN64)
#define MISSION_CALLBACK __stdcall
#else
#define MISSION_CALLBACK
#endif

// SendMsg: one message object; for a query the host writes the answer into it before returning.
using tSendMsgFn = void(MISSION_CALLBACK*)(tShipSystemsInfo* message);
// CreateShip: the host writes the new ship's hull class (-1: refused), value and name into the request.
using tCreateShipFn = void(MISSION_CALLBACK*)(tShipRequest* request);
// ShowText: team, narrow text (never null), display parameter, host identifier of a ship or 0.
using tShowTextFn = void(MISSION_CALLBACK*)(std::int32_t team, const char* text, std::int32_t param,
                                            std::int32_t ship);
// Random: an integer from lower to upper inclusive.
using tRandomFn = std::int32_t(MISSION_CALLBACK*)(std::int32_t lower, std::int32_t upper);

// The interface version the host passes to MissionSpecEntry.
constexpr float kInterfaceVersion = 22.0f;

// The host drives a mission only through these operations, called by slot number.
class tScriptEntry {
public:
    virtual void mCreateScript() = 0;               // 0
    virtual void mSetup(tMissionSetup* setup) = 0;  // 1
    virtual void mPrepareStart() = 0;               // 2
    virtual void mStartNow() = 0;                   // 3
    virtual void mGrantAuthority() = 0;             // 4
    virtual bool mConfirmShip(std::int32_t team, std::int32_t scriptID, std::int32_t hostID,
                              std::int32_t classID) = 0;                            // 5
    virtual std::int32_t mHandleEvent(tShipSystemsInfo* event) = 0;                 // 6
    virtual void mRewindMapText() = 0;                                              // 7
    virtual const char* mNextMapTextLine() = 0;                                     // 8
    virtual const char* const* mGetTitle() = 0;                                     // 9
    virtual tMissionSpec* mGetMissionSpec() = 0;                                    // 10
    virtual bool mCheckVersion(float version) = 0;                                  // 11
    virtual std::int32_t mGetRelation(std::int32_t teamA, std::int32_t teamB) = 0;  // 12
    virtual void mSetSendMsg(tSendMsgFn callback) = 0;                              // 13
    virtual void mSetCreateShip(tCreateShipFn callback) = 0;                        // 14
    virtual void mSetShowText(tShowTextFn callback) = 0;                            // 15
    virtual void mSetRandom(tRandomFn callback) = 0;                                // 16
    virtual void mSetSpareCallback(void* pointer) = 0;                              // 17
    virtual void mAddTeam(tTeamRecord* record) = 0;                                 // 18
    virtual bool mAddShip(tShipRecord* record) = 0;                                 // 19

protected:
    // The plug-in owns its one interface object; the host never deletes it.
    ~tScriptEntry() = default;
};

// A virtual destructor would take slots before the host's operations.
static_assert(!std::has_virtual_destructor<tScriptEntry>::value,
              "the interface's table holds its 20 operations");

// The two exports, by their plain names, with the caller-cleans convention.
using tScriptEntryExport = tScriptEntry* (*)();
using tMissionSpecEntryExport = tMissionSpec* (*)(float version);
constexpr const char* kScriptEntryName = "ScriptEntry";
constexpr const char* kMissionSpecEntryName = "MissionSpecEntry";

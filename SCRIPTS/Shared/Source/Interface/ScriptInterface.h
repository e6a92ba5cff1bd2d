// tScriptInterface: the plug-in's one interface object. It owns the mission object and the
// mission-spec record, implements the 20 host operations and reaches the host's callbacks.
#pragma once

#include "Interface/ScriptEntry.h"

#include <cstdint>

class tScript;
class tTeamRoster;

class tScriptInterface : public tScriptEntry {
public:
    constexpr tScriptInterface() = default;
    // Deletes the mission object, then the spec record.
    ~tScriptInterface();
    tScriptInterface(const tScriptInterface&) = delete;
    tScriptInterface& operator=(const tScriptInterface&) = delete;

    void mCreateScript() override;
    void mSetup(tMissionSetup* setup) override;
    void mPrepareStart() override;
    void mStartNow() override;
    void mGrantAuthority() override { fAuthority = true; }
    bool mConfirmShip(std::int32_t team, std::int32_t scriptID, std::int32_t hostID,
                      std::int32_t classID) override;
    std::int32_t mHandleEvent(tShipSystemsInfo* event) override;
    void mRewindMapText() override { fMapTextLine = 0; }
    const char* mNextMapTextLine() override;
    const char* const* mGetTitle() override;
    tMissionSpec* mGetMissionSpec() override { return fSpec; }
    bool mCheckVersion(float version) override { return version == kInterfaceVersion; }
    std::int32_t mGetRelation(std::int32_t teamA, std::int32_t teamB) override;
    void mSetSendMsg(tSendMsgFn callback) override { fSendMsg = callback; }
    void mSetCreateShip(tCreateShipFn callback) override { fCreateShip = callback; }
    void mSetShowText(tShowTextFn callback) override { fShowText = callback; }
    void mSetRandom(tRandomFn callback) override { fRandom = callback; }
    void mSetSpareCallback(void* pointer) override { fSpareCallback = pointer; }
    void mAddTeam(tTeamRecord* record) override;
    bool mAddShip(tShipRecord* record) override;

    bool mHasScript() const { return fScript != nullptr; }
    tScript* mGetScript() const { return fScript; }
    // The mission's roster; none without a mission object.
    tTeamRoster* mGetRoster() const;
    // Ends a team by index; nothing when the slot is empty.
    void mSetTeamResult(std::int32_t team, std::int32_t resultCode);
    bool mHasAuthority() const { return fAuthority; }
    void mSetAuthority(bool authority) { fAuthority = authority; }
    std::int32_t mGetMapVariant() const { return fMapVariant; }

    // The set-up picks over a host list: a race allowed by the mask (-1 when none can be taken),
    // and an entry of the choice list (-1 for an empty list).
    std::int32_t mPickRace(const std::int32_t* list, std::int32_t mask);
    std::int32_t mPickFromList(const std::int32_t* list);

    // Moves the map-text cursor just after the header of a 0-based variant; false when absent.
    bool mFindMapHeader(std::int32_t variant);
    // The 1-based cell of a character in the current variant's grid; false (-1, -1) when absent.
    // Only 7-bit characters can be found.
    bool mFindMapChar(char character, std::int32_t& column, std::int32_t& row);
    // The current variant's grid size: the cells between the bars of its last grid row, and the
    // number of grid rows (rulers not counted); 0 and 0 when the variant has no header.
    void mGetMapSize(std::int32_t& columns, std::int32_t& rows);

    // The host callbacks; each does nothing (or answers the lower bound) while not handed in.
    // mRandom's answer is always from lower to upper: one outside them is held to the nearer bound.
    void mSendMsg(tShipSystemsInfo& message) const;
    void mCreateShip(tShipRequest& request) const;
    void mShowText(std::int32_t team, const char* text, std::int32_t param, std::int32_t ship) const;
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper) const;
    // An index 0..count-1 from the host's random source; an answer out of range counts as 0.
    std::int32_t mRandomIndex(std::int32_t count) const;

private:
    tCreateShipFn fCreateShip = nullptr;
    tSendMsgFn fSendMsg = nullptr;
    tShowTextFn fShowText = nullptr;
    tRandomFn fRandom = nullptr;
    void* fSpareCallback = nullptr;
    tScript* fScript = nullptr;
    std::int32_t fTitleIndex = 0;
    std::int32_t fMapTextLine = 0;
    std::int32_t fMapVariant = 0;
    tMissionSpec* fSpec = nullptr;
    bool fAuthority = false;
};

// The plug-in's one interface object.
extern tScriptInterface gScriptInterface;

// The current map variant's grid size, for missions (tScriptInterface::mGetMapSize).
void mGetMapSize(std::int32_t& columns, std::int32_t& rows);

// tTeamInfo: one team of the battle (index, race, side, human or computer, its ships, end reason)
// and the filter through which its states see events.
#pragma once

#include "Actor/Actor.h"

#include <cstdint>
#include <vector>

class tShipInfo;
class tVictoryCondition;
struct tShipRecord;

// End reasons the framework itself sets or reports.
constexpr std::int32_t kEndWon = 8;
constexpr std::int32_t kEndLost = 0x1000;
constexpr std::int32_t kEndLeftLost = 0x81000;
constexpr std::int32_t kEndLeft = 0x80000;

class tTeamInfo : public tActor {
public:
    tTeamInfo();
    // Deletes every ship still in the list, last first; the victory condition is left alone.
    ~tTeamInfo() override;

    // Drops everything once the team has an end reason, and a timer meant for another state of
    // the team; hands the rest to the current state.
    void mOnEvent(tShipInfo* ship, tScriptEvent& event) override;

    // Called once by the roster right after it creates the team.
    virtual void mInit(std::int32_t index, std::int32_t race, bool human, std::int32_t side);
    virtual void mSetHostData(std::int32_t value) { fHostData = value; }
    // Interface operation 2 calls mCreateShips, then mCreateVictory; missions fill them.
    virtual void mCreateVictory() {}
    virtual void mCreateShips() {}
    // Registers the team, then each ship, then runs each ship's start hook.
    virtual void mStart();
    virtual void mReservedHook() {}
    // One ship from the host's ship record (interface operation 19). Ship requests are built by
    // the ship-creation code; until a team has it, the ship is not taken and the result is false.
    virtual bool mAddShipFromRecord(const tShipRecord* record);
    // Records the end reason; a non-zero reason of a team with a victory condition sends its report.
    virtual void mSetResult(std::int32_t endReason);
    virtual std::int32_t mGetResult() const { return fEndReason; }
    virtual void mOnDebrief(std::int32_t /*level*/) {}
    virtual void mOnFinalReport(tVictoryCondition* /*victory*/) {}

    std::int32_t mGetIndex() const { return fTeamIndex; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetSide() const { return fSide; }
    bool mIsHuman() const { return fHuman != 0; }
    bool mIsStarted() const { return fStarted != 0; }
    bool mHasLeft() const { return fLeft != 0; }
    std::int32_t mGetNextScriptID() const { return fNextScriptID; }
    const std::vector<tShipInfo*>& mGetShipList() const { return fShipList; }
    tShipInfo* mGetPlayerShip() const { return fPlayerShip; }
    tVictoryCondition* mGetVictory() const { return fVictory; }

    tShipInfo* mFindShipByScriptID(std::int32_t scriptID) const;
    tShipInfo* mFindShipByHostID(std::int32_t hostID) const;
    tShipInfo* mFindShipByCustomID(std::int32_t customID) const;

    // Appends a ship the team created to its list; the team owns it from now on.
    void mFileShip(tShipInfo* ship);
    // Creates the script object of a ship the host created without the script asking (interface
    // operation 5). Built with the ship-creation code; until then no ship is created (false).
    bool mAddExistingShip(std::int32_t scriptID, std::int32_t hostID, std::int32_t classID);
    // Takes a destroyed ship out of the list: unregistered and deleted. A ship the list does not
    // hold is left alone.
    void mRemoveShip(tShipInfo* ship);

    std::int32_t mCountShipsInPlay() const;
    std::int32_t mCountOwnedShipsInPlay() const;
    bool mAllShipsConfirmed() const;
    std::int32_t mGetTotalBPV() const { return fTotalBPV; }
    void mAddBPV(std::int32_t value) { fTotalBPV += value; }
    std::int32_t mGetRelation(std::int32_t other) const;
    // The player left: end reason 0x81000 unless the team already has one.
    void mMarkLeft();
    void mSetPlayerShip(tShipInfo* ship) { fPlayerShip = ship; }

protected:
    std::uint8_t fReported = 0;
    tVictoryCondition* fVictory = nullptr;  // set and registered by the mission; never deleted here
    std::int32_t fLevel = 2;
    std::int32_t fEndReason = 0;
    std::uint8_t fLeft = 0;
    std::int32_t fTeamIndex = -1;
    std::int32_t fSide = -1;
    std::int32_t fRace = -1;
    std::int32_t fNextScriptID = -1;
    std::vector<tShipInfo*> fShipList;
    std::uint8_t fHuman = 0;
    std::int32_t fTotalBPV = 0;
    std::int32_t fRelations[20] = {};
    std::int32_t fStances[20] = {};
    float fWeights[20];
    std::uint8_t fStarted = 0;
    tShipInfo* fPlayerShip = nullptr;
    std::int32_t fHostData = 0;
};

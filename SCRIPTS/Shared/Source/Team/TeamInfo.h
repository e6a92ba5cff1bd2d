// tTeamInfo: one team of the battle (index, race, side, human or computer, its ships, relations,
// result record, end reason), the ship requests it makes, its hail menu, and the filter its states
// see events through.
#pragma once

#include "Actor/Actor.h"
#include "Actor/Handle.h"
#include "Ship/ShipIterator.h"
#include "Team/HailEntry.h"
#include "Team/RequestedShip.h"
#include "Team/ShipHostIndex.h"
#include "Team/TeamResult.h"

#include <cstdint>
#include <map>
#include <typeinfo>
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
    static constexpr std::int32_t kHailLevels = 64;
    static constexpr std::int32_t kHailSlots = 64;

    tTeamInfo();
    // Ends every ship still in the list (mDeleteShips). The victory condition is left alone here;
    // the roster deletes it before its teams go.
    ~tTeamInfo() override;

    // Drops everything once the team has an end reason; answers a hail option chosen for one of
    // its ships from the choosing team's menu; drops a timer meant for another state of the team;
    // hands the rest to the current state.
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
    // One named ship from the host's ship record (interface operation 19): a plain tShipInfo with
    // the record's design and ship names, start slot = the record's team index, flags 0x1001.
    virtual bool mAddShipFromRecord(const tShipRecord* record);
    // Records the end reason; a non-zero reason of a team with a victory condition sends its report.
    virtual void mSetResult(std::int32_t endReason);
    virtual std::int32_t mGetResult() const { return fEndReason; }
    // Called by the final report of a human team just before its result message: the mission
    // sets its debrief texts.
    virtual void mOnDebrief(std::int32_t /*level*/) {}
    // The hail menu. An entry for a ship at a level (0..63; others are ignored) takes a slot for
    // the ship the first time (64 slots; a 65th ship's entries are dropped) and offers nothing yet.
    virtual void mAddHailEntry(std::int32_t level, std::int32_t nextLevel, std::int32_t ship,
                               std::int32_t option, std::int32_t reply, std::int32_t secondReply,
                               std::int32_t displayParameter);
    // Withdraws the options of the ship's current level, offers those of the new one and posts
    // kEvCode200000 for the level left and the level entered.
    virtual void mSetHailLevel(std::int32_t ship, std::int32_t level, std::int32_t value);
    // -1 for a ship without a slot or without a level.
    virtual std::int32_t mGetHailLevel(std::int32_t ship) const;
    // Called by the final report before any message for the team: the mission fills fResult.
    virtual void mOnFinalReport(tVictoryCondition* /*victory*/) {}

    std::int32_t mGetIndex() const { return fTeamIndex; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetSide() const { return fSide; }
    bool mIsHuman() const { return fHuman != 0; }
    bool mIsStarted() const { return fStarted != 0; }
    bool mHasLeft() const { return fLeft != 0; }
    std::int32_t mGetNextScriptID() const { return fNextScriptID; }
    const std::vector<tShipInfo*>& mGetShipList() const { return fShipList; }
    // An iterator over the whole ship list, without filters.
    tShipIterator mGetShips() const;
    // None once that ship is gone.
    tShipInfo* mGetPlayerShip() const { return fPlayerShip.mGet(); }
    tVictoryCondition* mGetVictory() const { return fVictory; }
    // The mission's team code sets the team's victory condition (and registers it).
    void mSetVictory(tVictoryCondition* victory) { fVictory = victory; }

    tShipInfo* mFindShipByScriptID(std::int32_t scriptID) const;
    tShipInfo* mFindShipByHostID(std::int32_t hostID) const;
    tShipInfo* mFindShipByCustomID(std::int32_t customID) const;

    // The ships a description asks for: a named ship through mRequestShip, generated ones through
    // mRequestShips. Returns how many ships the team filed (the host may refuse some or all).
    std::int32_t mRequestShips(const tRequestedShip& ship);

    // Ship requests. Cells are 1-based here and travel 0-based; start slot kNoStartSlot (20) means
    // the cells place the ship, any other slot a start slot of the map. Race kTeamRace (26) is the
    // team's own. A class type the class registry does not know is refused before the host is asked.
    //
    // One named ship of that class; true when the host created it and the script object exists.
    bool mRequestShip(const std::type_info& classType, const char* designName, std::int32_t startSlot,
                      std::int32_t recordValue, std::int32_t customID, std::int32_t column, std::int32_t row,
                      std::int32_t secondColumn, std::int32_t secondRow, const char* shipName,
                      std::int32_t flags);
    // One ship the host chooses within the hull-class window and value budget.
    void mRequestGeneratedShip(const std::type_info& classType, std::int32_t valueBudget,
                               std::int32_t minHullClass, std::int32_t maxHullClass, std::int32_t generation,
                               std::int32_t startSlot, std::int32_t customID, std::int32_t column,
                               std::int32_t row, std::int32_t secondColumn, std::int32_t secondRow,
                               const char* shipName, std::int32_t flags);
    // Up to 11 generated ships placed as one group (12 or more: none).
    void mRequestShips(const std::type_info& classType, std::int32_t count, std::int32_t valueBudget,
                       std::int32_t minHullClass, std::int32_t maxHullClass, std::int32_t generation,
                       std::int32_t startSlot, std::int32_t customID, std::int32_t column, std::int32_t row,
                       std::int32_t secondColumn, std::int32_t secondRow, const char* shipName,
                       std::int32_t flags, std::int32_t race);
    // Submits the first `count` prepared requests: with slot 20 around the cells on the placement
    // spiral, with another slot at that slot's map letters and on the following slots (up to 19).
    void mSubmitRequests(const std::type_info& classType, std::int32_t count, tShipRequest* requests,
                         std::int32_t startSlot, std::int32_t customID, std::int32_t column, std::int32_t row,
                         std::int32_t secondColumn, std::int32_t secondRow, std::int32_t race);
    // Completes one request (team, cells, script identifier, class, group) and hands it to mAddShip;
    // the team's next script identifier advances when the ship was created.
    bool mSubmitRequest(const std::type_info& classType, tShipRequest& request, std::int32_t startSlot,
                        std::int32_t customID, std::int32_t column, std::int32_t row,
                        std::int32_t secondColumn, std::int32_t secondRow, std::int32_t race);
    // The formation group of a request for a start slot: the first ship of a slot that asks for one
    // gets group 0x90, the next 0x10 to 0x70 and then 0 in turn.
    void mAssignGroup(std::int32_t& flags, std::int32_t startSlot) const;
    // Hands the request to the host's CreateShip and, when the host accepted, creates and files the
    // script object of the request's class (-2: a plain tShipInfo).
    bool mAddShip(tShipRequest& request);

    // Appends a ship to the list; the team owns it from now on.
    void mFileShip(tShipInfo* ship);
    // Takes a destroyed ship out of the list and ends it (a team that had it as its player ship has
    // none afterwards). A ship the list does not hold is left alone.
    void mRemoveShip(tShipInfo* ship);
    // Takes every ship out of the list and ends it, the last first. The roster calls it before it
    // ends the team, while the team is whole.
    void mDeleteShips();

    std::int32_t mCountShipsInPlay() const;
    std::int32_t mCountOwnedShipsInPlay() const;
    // The ships in play, over every team's list, that this team owns and that have not disengaged:
    // the same count as mCountOwnedShipsInPlay, since a disengaged ship is never in play.
    std::int32_t mCountActiveOwnedShips() const { return mCountOwnedShipsInPlay(); }
    bool mAllShipsConfirmed() const;
    // The ship at 1-based position n of the list (0 or less: the first); null past the end.
    tShipInfo* mGetShipAt(std::int32_t n) const;
    // One generated ship of exactly that hull class (mRequestShips with count 1); race kTeamRace
    // for the team's own.
    void mRequestShipOfClass(const std::type_info& classType, std::int32_t valueBudget,
                             std::int32_t hullClass, std::int32_t generation, std::int32_t startSlot,
                             std::int32_t customID, std::int32_t column, std::int32_t row,
                             std::int32_t secondColumn, std::int32_t secondRow, const char* shipName,
                             std::int32_t flags, std::int32_t race);
    std::int32_t mGetTotalBPV() const { return fTotalBPV; }
    // Ship values come from the host: the total saturates at the int32 range instead of overflowing.
    void mAddBPV(std::int32_t value);
    // One direction of a relation: stored and sent (kCmdSetRelation); another team outside 0..19
    // is ignored.
    void mSetRelation(std::int32_t other, eRelation relation, eStance stance, float weight);
    // 0 for an index outside 0..19.
    std::int32_t mGetRelation(std::int32_t other) const;
    std::int32_t mGetStance(std::int32_t other) const;
    float mGetWeight(std::int32_t other) const;
    // Orders every ship of the list to drop its orders.
    void mResetOrders();
    // The player left: end reason 0x81000 unless the team already has one.
    void mMarkLeft();
    void mSetPlayerShip(tShipInfo* ship);
    tTeamResult* mGetResultRecord() { return &fResult; }
    // The slot of a ship's hail menu; with add, a free slot is given to a ship without one. -1 when
    // there is none.
    std::int32_t mHailShipSlot(std::int32_t ship, bool add);
    std::int32_t mGetLevel() const { return fLevel; }

    // For a mission that reports its teams by a recording of its own instead of mSetResult: the
    // end reason stored in the team and in the roster's result slot, nothing sent; the level the
    // report gives; whether the team's report went out on the side with authority.
    void mStoreResult(std::int32_t endReason);
    void mSetLevel(std::int32_t level) { fLevel = level; }
    bool mIsReported() const { return fReported != 0; }
    void mMarkReported() { fReported = 1; }

protected:
    // The final report reads and writes the team's result fields.
    friend class tTeamRoster;

    // A player of this team chose an option of the ship's menu: the reply texts of its entries at
    // the current level, then the level the first of them that moves on names.
    void mAnswerHail(std::int32_t ship, std::int32_t option);
    // The one way a ship of the list goes: out of the list and its index, then ended through
    // tActor::mDeleteActor (its state left while it is whole; its handles read as none).
    void mDeleteListedShip(std::vector<tShipInfo*>::iterator at);
    std::vector<tHailEntry>* mHailEntries(std::int32_t level, std::int32_t slot);

    std::uint8_t fReported = 0;
    tVictoryCondition* fVictory = nullptr;  // set and registered by the mission; the roster deletes it
    std::int32_t fLevel = 2;
    std::int32_t fEndReason = 0;
    std::uint8_t fLeft = 0;
    tTeamResult fResult;
    std::int32_t fHailLevels[kHailLevels];
    std::map<std::int32_t, std::vector<tHailEntry>> fHailMenu;  // by level * kHailSlots + slot
    std::int32_t fHailShips[kHailSlots] = {};                   // 0: a free slot
    std::int32_t fTeamIndex = -1;
    std::int32_t fSide = -1;
    std::int32_t fRace = -1;
    std::int32_t fNextScriptID = -1;
    std::vector<tShipInfo*> fShipList;
    mutable tShipHostIndex fHostIndex;  // fShipList by host identifier
    std::uint8_t fHuman = 0;
    std::int32_t fTotalBPV = 0;
    std::int32_t fRelations[20] = {};
    std::int32_t fStances[20] = {};
    float fWeights[20];
    std::uint8_t fStarted = 0;
    tHandle<tShipInfo> fPlayerShip;  // reads as none once the ship is deleted
    std::int32_t fHostData = 0;
};

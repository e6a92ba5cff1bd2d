// The training patrol on the foray template: the player's side (slots 0, 2, 3) against allies
// playing the enemy (slots 1, 4, 5). Human teams' ships are requested as the host hands them in,
// computer teams request one ship of their recorded design once every record is in (none when a
// human plays the enemy side); the battle ends by its own recount, every result a draw through the
// configuration kit, and a team rates only by whether it still has ships.
#pragma once

#include "ForayRules.h"
#include "ForayWorld.h"
#include "MissionConfig.h"

#include <cstdint>
#include <string>

// The training patrol's world object: the foray template's, the configuration record and the
// counts of this battle. The mission holds it, so a new battle has a new one (no human ship handed
// in, ids from 950, no authority granted, no design key recorded); the configuration record is
// the plug-in's, kept across its battles.
class tDrillWorld : public tWorldConditions {
public:
    static constexpr std::int32_t kFirstShipID = 950;
    static constexpr std::int32_t kTeams = 6;

    explicit tDrillWorld(tMissionConfig& config);

    // Slots 0 to 5, each the first rule that applies: the enemy side without an active ship (and
    // no pirates) 8; the player's side without one 4096; both 4096; no human team with an active
    // ship 4096; authority granted during the battle and fewer than two human teams with an active
    // ship 0x80000; the kit records every one of them as a draw.
    void mRecount() override;

    // The model key of a computer team's host record, kept whole whatever its length (catalogue
    // designs such as "Warden War Destroyer" have 20 characters); false (nothing kept) for a slot
    // outside 0 to 5 or no key.
    bool mSetDesignKey(std::int32_t team, const char* key);
    const std::string& mGetDesignKey(std::int32_t team) const;

    tMissionConfig& fConfig;
    std::int32_t fHumanAttackShips = 0;
    std::int32_t fHumanDefendShips = 0;
    std::int32_t fNextShipID = kFirstShipID;
    bool fAuthorityGranted = false;

private:
    std::string fDesignKeys[kTeams];
};

class tDrillRules final : public tForayRules {
public:
    explicit tDrillRules(tDrillWorld& world);

    // A human team's record is requested at once with the next id; a computer team's model key is
    // kept for its own request.
    bool mAddTeamShip(tForayTeam& team, const tShipRecord* record) override;
    // A computer team's ship of its recorded design (two for slot 1 against two or more human
    // ships), only while no human plays the enemy side; on the side with authority.
    void mCreateTeamShips(tForayTeam& team) override;
    // A computer team's ships get their state only on the side with authority.
    bool mWantsShipState(const tForayShip& ship) const override;
    // A computer Sorelian team's ships hold their fire; an enemy ship against a lone human
    // Pardan or Thessk player starts with its systems restricted.
    void mOnShipStateEnter(tForayShip& ship) override;
    void mOnShipAuthorityGranted(tForayShip& ship) override;
    void mOnVictoryEnter(tForayVictoryState& state) override;
    // A ship a human team of the other side brings into the battle: +60 destroyed, +90 captured,
    // +30 disengaged.
    void mBeforeVictoryLoss(tForayVictoryState& state, tShipInfo& ship, eForayLoss loss) override;
    // No team 2; against a human enemy side 0 with an active ship, else 3; otherwise 1 or 4.
    std::int32_t mLevelOf(const tForayVictoryState& state, std::int32_t team) const override;

private:
    tDrillWorld& fWorld;
};

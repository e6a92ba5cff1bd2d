// The front battle's bookkeeping, its recount and the flagship charge.
#include "WorldConditions.h"

#include "Interface/ScriptInterface.h"
#include "Script/BattleScope.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

// The map-variant choice of the battle's set-up; a new battle has none until its set-up.
tBattleScoped<std::int32_t> gMissionVariant{0};

constexpr std::int32_t kCode20Charge = 2;  // sent to the host before a flagship is charged
constexpr std::int32_t kCueFlag = 1;

}  // namespace

void SetMissionVariant(std::int32_t variant)
{
    // The variant lives outside the world object because the static model lookups read it without
    // one; until it is set they work with variant 0.
    gMissionVariant = variant;
}

std::int32_t GetMissionVariant()
{
    return *gMissionVariant;
}

tWorldConditions::tWorldConditions(const tFrontValues& values)
    : tSideCounts(values.fLayout), fEraValue(values.fEraValue), fEraValue2(values.fEraValue),
      fDefendersHold(values.fDefendersHold)
{
}

void tWorldConditions::mRecount()
{
    // Cleared before the roster is fetched, so without a roster both counts read 0 instead of
    // keeping the previous recount's numbers.
    fAttackTeamsAlive = 0;
    fDefendTeamsAlive = 0;
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        mCountSides(*roster);
        mEndTeams(*roster);
    }
}

std::int32_t tWorldConditions::mRecountReason(std::int32_t team) const
{
    const bool defender = fLayout.mIsDefendSide(team);
    if (fInstallationLost) {
        // The loss falls on the side that holds the objective. With fDefendersHold set, defenders
        // lose and attackers win; with it clear, the two are swapped.
        return defender == fDefendersHold ? kEndLost : kEndWon;
    }
    // An attack side without ships decides the battle only when the defenders hold the objective.
    // This test comes before the defenders' own, so if both sides are gone the defenders win.
    if (fDefendersHold && fAttackTeamsAlive == 0) {
        return defender ? kEndWon : kEndLost;
    }
    if (fDefendTeamsAlive == 0) {
        return defender ? kEndLost : kEndWon;
    }
    // Zero means no side is beaten yet.
    return 0;
}

void tWorldConditions::mChargeHostShip(tShipInfo& flagship)
{
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        roster->mSendCode20(kCode20Charge);
    }
    const std::int32_t team = flagship.mGetOwnerTeam();
    const std::int32_t credit = mGetCharge(team);
    const std::int32_t cost = mGetHullCost(flagship.mGetHullClass());
    // A credit of 100 against a cost of 60 leaves 40; a credit of 50 leaves 0, never a negative
    // charge.
    mSetCharge(team, credit > cost && fDefendHostShips > 0 && fAttackHostShips > 0 ? credit - cost : 0);
    // The small-ship flag only keeps this call from marking the battle; it does not clear a mark
    // set earlier, so it has to be set before the charge.
    if (!fSmallHostShip) {
        fRated = true;
    }
}

bool tWorldConditions::mIsRatedBattle() const
{
    // Both sides must match in host ships and in ships created: 2 against 2 with 6 ships each
    // passes, with 6 and 5 it does not.
    return fRated && fDefendHostShips > 0 && fAttackHostShips > 0 && fAttackHostShips == fDefendHostShips &&
           fDefendShipsCreated == fAttackShipsCreated;
}

bool tWorldConditions::mOnceDone()
{
    // The old count is compared, so the first call sees 0. All callers share this one counter, and
    // a second objective asking here would find the first call already used.
    return fOnceCalls++ > 0;
}

std::int32_t tWorldConditions::mGetInstallationBit()
{
    return nFrontTables::mInstallationBit(*gMissionVariant);
}

std::int32_t tWorldConditions::mGetInstallationGroup()
{
    return nFrontTables::mInstallationGroup(*gMissionVariant);
}

void tWorldConditions::mGetSatelliteModel(std::int32_t race, std::string& key)
{
    key = nFrontTables::mSatelliteKey(race);
}

void tWorldConditions::mGetDockModel(std::int32_t race, std::string& key)
{
    key = nFrontTables::mDockKey(race);
}

void tWorldConditions::mGetInstallationModels(std::int32_t race, std::string& installationKey,
                                              std::string& planetKey)
{
    // One group serves both keys, so the installation and its planet come from the same variant.
    const std::int32_t group = mGetInstallationGroup();
    installationKey = nFrontTables::mInstallationKey(race, group);
    planetKey = nFrontTables::mPlanetKey(race, group);
}

void tWorldConditions::mPlayCue(const nFrontTables::tCueTable& cues, std::int32_t race)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    // A cue that meets a playing clip is dropped, not queued.
    if (!roster || roster->mIsVoicePlaying() != 0) {
        return;
    }
    const std::int32_t cue = nFrontTables::mCue(cues, race);
    if (cue >= 0) {
        roster->mPlayVoice(cue, kCueFlag);
    }
}

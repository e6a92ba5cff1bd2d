// The film-duel family's shared pieces.
#include "FilmDuel.h"

#include "Codes/Codes.h"
#include "Team/TeamRoster.h"

namespace nFilmDuel {

// Carries out the duel's shared steps on ships, teams and the roster, so that the mission classes
// only pass in texts, levels and values. Helpers that take a roster tolerate a null one, and the
// menu helpers go through mTeam for that. mHeavyDamageRule joins several of them: it tests the
// damaged ship, turns the relation, shows a text, opens a hail level and renews the subscription.
void mRequestIntroTimer(tState& state)
{
    state.mRequestTimer(3, 0, 0.3f);
}

void mShowRemark(const tTeamRoster* roster, std::int32_t team, std::int32_t text)
{
    if (roster) {
        roster->mShowText(team, text, kTextReport, nullptr);
    }
}

void tDuelTeam::mStart()
{
    tTeamInfo::mStart();
    // The ship list is read only after the framework's start; the empty test guards front(), which
    // is undefined on an empty list.
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
}

void tDuelTeam::mOnDebrief(std::int32_t level)
{
    if (fRoster) {
        fRoster->mSetTeamText(fTeamIndex, nDefend::mDebriefText(mDebriefTexts(), level));
    }
}

bool tDuelTeam::mRequestNamedShip(const std::type_info& shipClass, const char* design, std::int32_t slot,
                                  std::int32_t customID, const char* name)
{
    // Succeeds only when exactly one ship was requested. The address of shipClass stays valid
    // because typeid objects live until the program ends.
    return mRequestShips({.fClass = &shipClass,
                          .fDesign = design,
                          .fStartSlot = slot,
                          .fCustomID = customID,
                          .fName = name,
                          .fFlags = kShipFlagsFleet}) == 1;
}

tTeamInfo* mTeam(const tTeamRoster* roster, std::int32_t team)
{
    return roster ? roster->mGetTeam(team) : nullptr;
}

bool mIsHeavilyDamagedSteadfast(const tShipInfo* ship)
{
    // Goes by the present owner, unlike the victory states, which go by the team that built the
    // ship.
    return ship && ship->mGetOwnerTeam() == kSteadfastTeam && ship->mQueryDamage() > kHeavyDamage;
}

void mTurnRelation(const tTeamRoster* roster, std::int32_t from, std::int32_t towards, eRelation relation,
                   eStance stance)
{
    if (roster) {
        roster->mSetRelation(from, towards, relation, stance, 1.0f, eRelationWay::kOneWay);
    }
}

void mSetDamagedStores(tShipInfo& ship, std::int32_t minus5, float minus4)
{
    ship.mSetStoresMinus5(minus5);
    ship.mSetStoresFlag(64, 0.0f, 0);
    ship.mSetStoresFlag(-4, minus4, 0);
}

void mSetOfficers(tShipInfo& ship, const tOfficer* officers, std::int32_t count)
{
    for (std::int32_t k = 0; k < count; ++k) {
        ship.mSetSystemText(officers[k].fItem, officers[k].fText);
        // The name is set in any case; kNoText leaves the system's value untouched. Rows apply in
        // order, so a later row for the same item overrides an earlier one.
        if (officers[k].fValue != kNoText) {
            ship.mSetSystem(officers[k].fItem, officers[k].fValue);
        }
    }
}

void mSetAurelisOfficers(tShipInfo& ship, std::int32_t first)
{
    // With first = 20, items 0, 4, 2 and 1 get texts 20, 21, 22 and 23.
    const tOfficer officers[] = {{0, first, 4}, {4, first + 1, 5}, {2, first + 2, 5}, {1, first + 3, 5}};
    mSetOfficers(ship, officers);
}

void mRequestStoresTimer(tState& state)
{
    state.mRequestTimer(4, 0, 0.5f);
}

void mHeavyDamageRule(const tTeamRoster* roster, const tShipInfo* damaged, tShipInfo* own,
                      std::int32_t textTeam, std::int32_t text, std::int32_t menuTeam, std::int32_t level)
{
    // Nothing records that the rule has fired: each later report above 65 per cent repeats all
    // three steps.
    if (own && mIsHeavilyDamagedSteadfast(damaged)) {
        mTurnRelation(roster, kAurelisTeam, kSteadfastTeam, kRelationAllied, kStanceI);
        mShowRemark(roster, textTeam, text);
        mSetMenuLevel(roster, menuTeam, *own, level);
    }
    if (own) {
        // Stands outside the damage test, so a report at 40 per cent, which changes nothing, still
        // renews the subscription.
        own->mSubscribe(kEvShipDamaged);
    }
}

void mAddHailOption(const tTeamRoster* roster, std::int32_t team, const tShipInfo& ship, std::int32_t level,
                    std::int32_t next, std::int32_t option, std::int32_t reply)
{
    if (tTeamInfo* menu = mTeam(roster, team)) {
        menu->mAddHailEntry(level, next, ship.mGetHostID(), option, reply, -1, kTextReport);
    }
}

void mSetMenuLevel(const tTeamRoster* roster, std::int32_t team, const tShipInfo& ship, std::int32_t level)
{
    if (tTeamInfo* menu = mTeam(roster, team)) {
        menu->mSetHailLevel(ship.mGetHostID(), level, -1);
    }
}

const char* const* tDuelMission::mRelationCodes(std::int32_t& n) const
{
    // Static because the pointer outlives the call. An override must set n to match its table,
    // which holds n * n codes.
    static const char* const kCodes[] = {"--", "WD", "WD", "--"};
    n = 2;
    return kCodes;
}

void tDuelMission::mStartRelations()
{
    std::int32_t n = 0;
    const char* const* codes = mRelationCodes(n);
    mLoadTeamRelations(codes, n);
}

}  // namespace nFilmDuel

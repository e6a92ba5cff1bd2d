// tWorldConditions: the front battle's mission-wide bookkeeping (teams and ships per side, host
// ships, flagship charges, victory points, the rated-battle and installation flags), the recount
// that ends the battle when a side is beaten, and the fixed tables through which the teams find
// their models and voice cues. One object a battle: the deliverable's mission holds it, so that
// every battle of a load starts with a new one.
#pragma once

#include "BoundedTable.h"
#include "FrontLayout.h"
#include "FrontRules.h"
#include "FrontTables.h"
#include "SideCounts.h"

#include <cstdint>
#include <string>

class tShipInfo;

class tWorldConditions : public tSideCounts {
public:
    static constexpr std::int32_t kTableEntries = 7;  // the points and charge tables
    static constexpr std::int32_t kAttackSidePoints = 0;
    static constexpr std::int32_t kDefendSidePoints = 1;

    // The layout, the era value and whether the defenders hold the objective of the battle's values.
    explicit tWorldConditions(const tFrontValues& values);

    // Counts the sides' teams with ships in play, then ends every team of the recount's slots when
    // the installation is lost or the defend side has no ship left. A team that already has an
    // end reason keeps it.
    virtual void mRecount();

    std::int32_t mGetEraValue() const { return fEraValue; }
    std::int32_t mGetEraValue2() const { return fEraValue2; }
    static std::int32_t mGetHullCost(std::int32_t hullClass) { return nFrontTables::mHullCost(hullClass); }
    // Entries 0..6; another index reads 0 and writes nothing.
    std::int32_t mGetCharge(std::int32_t team) const { return fCharge.mGet(team); }
    void mSetCharge(std::int32_t team, std::int32_t value) { fCharge.mSet(team, value); }
    std::int32_t mGetPoints(std::int32_t index) const { return fPoints.mGet(index); }
    void mSetPoints(std::int32_t index, std::int32_t value) { fPoints.mSet(index, value); }
    void mAddAttackHostShip() { ++fAttackHostShips; }
    void mAddDefendHostShip() { ++fDefendHostShips; }
    std::int32_t mGetAttackHostShips() const { return fAttackHostShips; }
    std::int32_t mGetDefendHostShips() const { return fDefendHostShips; }
    void mSetRated(bool rated) { fRated = rated; }
    bool mIsRated() const { return fRated; }
    void mSetSmallHostShip(bool small) { fSmallHostShip = small; }
    bool mHasSmallHostShip() const { return fSmallHostShip; }
    void mSetInstallationLost(bool lost) { fInstallationLost = lost; }
    bool mIsInstallationLost() const { return fInstallationLost; }

    // Charges a human team's flagship: the team's reported credit less the flagship's hull cost,
    // kept only while both sides have host ships; marks the battle rated unless a small host ship
    // took part.
    virtual void mChargeHostShip(tShipInfo& flagship);
    bool mIsRatedBattle() const;

    // False at the first call of the battle, true at every later one: a mission's objective that
    // must be requested once (the first of several calls) asks here.
    bool mOnceDone();
    // The installation bit of the mission variant (fifteen variants, five installation kinds):
    // v mod 5 of 0..4 gives 16, 8, 4, 2, 1; a variant outside 0..14 gives 0.
    static std::int32_t mGetInstallationBit();
    // The installation group of the mission variant SetMissionVariant stored.
    static std::int32_t mGetInstallationGroup();
    static void mGetSatelliteModel(std::int32_t race, std::string& key);
    static void mGetDockModel(std::int32_t race, std::string& key);
    static void mGetInstallationModels(std::int32_t race, std::string& installationKey,
                                       std::string& planetKey);

    // Voice cues for a race: nothing while a clip plays or for a race outside 0..7.
    static void mPlayCue(const nFrontTables::tCueTable& cues, std::int32_t race);
    static void mPlayMercenaryReturnCue(std::int32_t race)
    {
        mPlayCue(nFrontTables::kMercenaryReturnCues, race);
    }
    static void mPlayTaskForceCue(std::int32_t race) { mPlayCue(nFrontTables::kTaskForceCues, race); }
    static void mPlayMercenaryLostCue(std::int32_t race) { mPlayCue(nFrontTables::kMercenaryLostCues, race); }
    static void mPlayFirstTaskForceCue(std::int32_t race)
    {
        mPlayCue(nFrontTables::kFirstTaskForceCues, race);
    }
    static void mPlaySecondOpeningCue(std::int32_t race) { mPlayCue(nFrontTables::kSecondOpeningCues, race); }

protected:
    std::int32_t mRecountReason(std::int32_t team) const override;

    std::int32_t fEraValue;
    std::int32_t fEraValue2;
    bool fDefendersHold;
    std::int32_t fAttackHostShips = 0;
    std::int32_t fDefendHostShips = 0;
    tBoundedTable<0, kTableEntries - 1> fPoints;
    tBoundedTable<0, kTableEntries - 1> fCharge;
    bool fRated = false;
    bool fSmallHostShip = false;
    bool fInstallationLost = false;
    std::int32_t fOnceCalls = 0;
};

// Stores the mission variant number (the mission's map-variant choice) of the battle.
void SetMissionVariant(std::int32_t variant);
std::int32_t GetMissionVariant();

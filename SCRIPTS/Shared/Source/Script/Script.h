// tScript: the base class of every mission. It owns the team roster, the per-team texts by race
// and the per-team strength lists, describes the mission for the spec record and starts it.
#pragma once

#include "Actor/Actor.h"
#include "Interface/ScriptInterface.h"
#include "Spec/LocationMask.h"
#include "Spec/Strength.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

class tMapCatalogue;
class tMissionSpec;
class tShipInfo;
class tTeamSpec;
struct tMissionSetup;
struct tTeamRecord;

// One team spec as a mission describes it (tScript::mMakeTeamSpec builds the record from it, with the
// team's strengths and race texts), under the record's names, fields in this order.
struct tTeamSpecValues {
    const char* fTeamName = nullptr;
    std::int32_t fTeamIndex = 0;
    float fFactor = 1.0f;
    bool fPlayable = false;  // a player may take this team
    std::int32_t fTeamCountValue = 0;
    float fTeamExtraValue = 0.0f;
    std::int32_t fTeamRaceMask = 0;
    std::int32_t fSideMask = 0;
    const std::type_info* fClass = nullptr;  // the team's class; none: no class (-1)
    std::int32_t fSpareValue = -1;
    const char* fTitleText = nullptr;
};

class tScript : public tActor {
public:
    static constexpr std::int32_t kRaceSlots = 18;  // texts by race 0 to 17
    // The races whose texts missions fill in their name-index table: 0 to 15, the races of a team
    // race mask 0xFFFF.
    static constexpr std::int32_t kNamedRaces = 16;
    static const tLocationMask kDefaultLocationMask;

    // Creates the mission's own roster; every text index -1, every text and strength list empty.
    tScript();
    // Leaves the mission's own state, deletes every team (slot 19 first) with its ships, then the
    // roster.
    ~tScript() override;

    // The mission's choice of map variant, 1-based.
    virtual std::int32_t mChooseMapVariant(const tMissionSetup& setup) = 0;
    // A ship confirmed after the start.
    virtual void mOnShipAdded(tShipInfo* ship) = 0;
    // Writes names, texts, masks, numbers and team specs.
    virtual void mFillMissionSpec(tMissionSpec& spec) = 0;
    virtual void mOnPrepareStart(std::int32_t /*always0*/) {}
    virtual void mFillCatalogue(tMapCatalogue& /*catalogue*/) {}
    // Creates the team a host record describes, of the class the record names.
    virtual void mAddTeam(const tTeamRecord& record);
    virtual void mSetMapVariant(std::int32_t /*variant1Based*/) {}
    virtual tLocationMask mGetLocationMask(std::int32_t /*variant*/) { return kDefaultLocationMask; }
    // The mission fills fRaceTextIndex here.
    virtual void mFillNameIndex() {}
    // The mission calls mAddStrength here.
    virtual void mFillStrengths() {}
    virtual tTeamRoster* mGetRoster() const { return fRoster; }
    virtual bool mGetAuthority() const { return fAuthorityCopy; }
    // Asks for the start and starts at once when every team's ships are confirmed.
    virtual void mRequestStart();
    virtual bool mIsReadyToStart() const;
    virtual bool mIsStarted() const { return fStarted; }
    // Registers the mission, then starts every team; does nothing once the mission has started.
    virtual void mStartMission();
    // The mission's own constant, in the slot after the framework's operations; nothing in the
    // plug-in calls it. Each mission family returns its own value.
    virtual std::int32_t mGetScriptValue() const { return 0; }

    // Takes the authority flag and hands the three set-up values to the roster.
    void mApplySetup(bool authority, std::int32_t ignored, const std::int32_t pair[2], std::int32_t value,
                     std::int32_t choice);
    // Loads the text of every index that is set (an index outside the text table loads nothing).
    void mLoadRaceTexts();
    // The team's 18 texts; none for a team outside 0..19.
    const std::string* mGetRaceTexts(std::int32_t team) const;
    // A copy of the team's strength list; empty for a team outside 0..19.
    std::vector<tShipStrength> mGetStrengths(std::int32_t team) const;
    // Appends a strength entry to the team's list; a team outside 0..19 is ignored.
    void mAddStrength(std::int32_t team, std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                      std::int32_t highValue);
    void mAddStrength(std::int32_t team, std::int32_t lowClass, std::int32_t highClass, float lowFactor,
                      float highFactor);
    // Builds the team spec of team `index` from the arguments, its strengths and its race texts.
    void mMakeTeamSpec(tTeamSpec& out, const char* name, std::int32_t index, float factor, bool playable,
                       std::int32_t countValue, float extraValue, std::int32_t teamRaceMask,
                       std::int32_t sideMask, const std::type_info& teamClass, std::int32_t spareValue,
                       const char* titleText);
    void mMakeTeamSpec(tTeamSpec& out, const tTeamSpecValues& values);

    bool mIsStartRequested() const { return fStartRequested; }
    std::int32_t mGetRaceTextIndex(std::int32_t team, std::int32_t race) const;

protected:
    bool fAuthorityCopy = false;
    bool fStartRequested = false;
    bool fStarted = false;
    std::int32_t fRaceTextIndex[20][kRaceSlots];
    std::string fRaceTexts[20][kRaceSlots];
    std::vector<tShipStrength> fStrengths[20];
};

// The mission of the battle being fought as the mission class T, which holds what its deliverable
// handed it (its rules, tables, world object); none outside a battle (no mission object, or while
// the old one goes at a rebuild) or when the mission is not a T. A template's team, ship and victory
// classes, which the framework creates by class key, reach what their deliverable handed through it.
template <class T>
T* CurrentMission()
{
    return dynamic_cast<T*>(gScriptInterface.mGetScript());
}

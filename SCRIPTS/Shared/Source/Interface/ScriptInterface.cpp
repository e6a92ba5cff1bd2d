// tScriptInterface: building the mission and its spec record, the set-up, start and ship
// confirmation, the map-text cursor and the host callbacks.
#include "Interface/ScriptInterface.h"

#include "Actor/ActorRegistry.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Network/NetMsgClass.h"
#include "Script/BattleScope.h"
#include "Script/Script.h"
#include "Script/StandardRandom.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipRequest.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "platform/CurrentTime.h"

#include <cstdlib>
#include <cstring>
#include <vector>

tScriptInterface gScriptInterface;

namespace {

// A set-up pick keeps rolling until it lands on an allowed entry; after this many rolls it takes
// the first allowed entry instead.
constexpr int kMaxPickRolls = 1000;

bool mRaceAllowed(std::int32_t race, std::int32_t mask)
{
    return race >= 0 && (static_cast<std::uint32_t>(mask) >> (race % 32) & 1u) != 0;
}

// Entries of a host list before its terminator, looking at no more than `capacity` entries.
std::int32_t mListLength(const std::int32_t* list, std::int32_t capacity, std::int32_t terminator)
{
    std::int32_t n = 0;
    while (n < capacity && list[n] != terminator) {
        ++n;
    }
    return n;
}

// The grids of the mission's map variants, read out of its map text at the first operation 0 of a
// load. The text is constant data, so every later operation 0 builds its variants from these
// instead of reading the text again.
const std::vector<tMapVariant::tGrid>& mMapGrids()
{
    static const std::vector<tMapVariant::tGrid> grids = [] {
        std::vector<tMapVariant::tGrid> read;
        for (std::int32_t i = 0; i < kMapVariantCount; ++i) {
            read.push_back(tMapVariant::mReadGrid(kMapVariantNames[i], kMapTextLines));
        }
        return read;
    }();
    return grids;
}

}  // namespace

tScriptInterface::~tScriptInterface()
{
    tScript* mission = fScript;
    fScript = nullptr;
    delete mission;
    delete fSpec;
    fSpec = nullptr;
}

tTeamRoster* tScriptInterface::mGetRoster() const
{
    return fScript ? fScript->mGetRoster() : nullptr;
}

void tScriptInterface::mCreateScript()
{
    // While the old mission goes, the interface hands out no roster: events posted from its
    // destructors reach nobody.
    tScript* old = fScript;
    fScript = nullptr;
    delete old;
    // A new battle begins here: every battle record starts afresh before the new mission is built.
    tBattleRecord::mBeginBattles();
    fScript = CreateMissionScript();

    delete fSpec;
    fSpec = new tMissionSpec;
    fSpec->fInterfaceVersion = kInterfaceVersion;
    if (fScript) {
        fScript->mFillCatalogue(fSpec->fCatalogue);
    }
    // Room for every variant at once, each built where the record keeps it: the record's
    // variants are what a parse gives, and no grid is copied on the way.
    if (kMapVariantCount > 0) {
        fSpec->fMapVariants.reserve(static_cast<std::size_t>(kMapVariantCount));
        fSpec->fLocationMasks.reserve(static_cast<std::size_t>(kMapVariantCount));
    }
    const std::vector<tMapVariant::tGrid>& grids = mMapGrids();
    for (std::int32_t i = 0; i < kMapVariantCount; ++i) {
        fSpec->fMapVariants.push_back(tMapVariant());
        fSpec->fMapVariants.back().mBuild(kMapVariantNames[i], kMapTextLines,
                                          grids[static_cast<std::size_t>(i)], fSpec->fCatalogue);
        fSpec->fLocationMasks.push_back(fScript ? fScript->mGetLocationMask(i)
                                                : tScript::kDefaultLocationMask);
    }
    if (fScript) {
        fScript->mFillNameIndex();
        fScript->mLoadRaceTexts();
        fScript->mFillStrengths();
        fScript->mFillMissionSpec(*fSpec);
    }
}

void tScriptInterface::mSetup(tMissionSetup* setup)
{
    if (!fScript || !setup || !fSpec) {
        return;
    }
    tBattleRecord::mCountSetUp();
    // The standard generator is seeded with the current time, which the headless host pins so
    // that a battle repeats; the missions draw from nStandardRandom, whose sequence is the same in
    // both builds.
    const unsigned seed = static_cast<unsigned>(nPlatform::mCurrentTime());
    std::srand(seed);
    nStandardRandom::mSeed(seed);
    if (setup->fAuthority != 0) {
        fAuthority = true;
    }
    if (fAuthority) {
        setup->fRace1 = mPickRace(setup->fRaceCandidates1, kRaceMask);
        setup->fRace2 = mPickRace(setup->fRaceCandidates2, fSpec->fRaceMask2);
        setup->fChoice = mPickFromList(setup->fChoiceCandidates);
        setup->fMissionName = fSpec->fMissionName.mStr();
        setup->fSpecValue = fSpec->fSpecValue;
    }

    // The mission is asked with the host's request already in the record.
    setup->fMapVariant = setup->fMapRequest;
    std::int32_t variant = setup->fMapRequest;
    if (setup->fMode != kSetupModeFixedMap) {
        variant = fScript->mChooseMapVariant(*setup) - 1;  // the mission answers 1-based
    }
    if (setup->fMapRequest >= 0) {
        variant = setup->fMapRequest;
    }
    // Whatever chose it, a variant the mission does not have becomes the first.
    if (variant < 0 || variant >= kMapVariantCount) {
        variant = 0;
    }
    setup->fMapVariant = variant;

    if (fAuthority) {
        setup->fMapName = kMapVariantCount > 0 ? kMapVariantNames[variant] : "";
        mFindMapHeader(variant);
    }
    fMapVariant = setup->fMapVariant;
    fScript->mSetMapVariant(fMapVariant + 1);
    if (fAuthority) {
        fScript->mApplySetup(true, 0, setup->fSetupPair, setup->fSetupValue, setup->fChoice);
    }
}

void tScriptInterface::mPrepareStart()
{
    if (!fScript) {
        return;
    }
    tTeamRoster* roster = fScript->mGetRoster();
    for (std::int32_t i = 0; i < kMaxTeams; ++i) {
        if (tTeamInfo* team = roster->mGetTeam(i)) {
            team->mCreateShips();
            team->mCreateVictory();
        }
    }
    fScript->mOnPrepareStart(0);
    fScript->mRequestStart();
}

void tScriptInterface::mStartNow()
{
    if (fScript) {
        fScript->mStartMission();
    }
}

bool tScriptInterface::mConfirmShip(std::int32_t teamIndex, std::int32_t scriptID, std::int32_t hostID,
                                    std::int32_t classID)
{
    if (!fScript) {
        return false;
    }
    tTeamRoster* roster = fScript->mGetRoster();
    tTeamInfo* team = roster->mGetTeam(teamIndex);
    if (!team) {
        return fScript->mIsStarted();
    }
    tShipInfo* ship = team->mFindShipByScriptID(scriptID);
    if (!ship) {
        // A ship the script did not ask for: the team creates its script object from a request
        // that names the host's ship.
        tShipRequest request;
        request.mInit();
        request.fTeam = teamIndex;
        request.fScriptID = scriptID;
        request.fHostID = hostID;
        request.fExistingShip = 1;
        request.fShipName = nullptr;
        request.fClassID = classID;
        request.mSetSlot(kNoStartSlot);
        if (!team->mAddShip(request)) {
            return fScript->mIsStarted();
        }
        ship = team->mFindShipByScriptID(scriptID);
        if (!ship) {
            return fScript->mIsStarted();
        }
    }

    ship->mSetHostID(hostID);
    ship->mSetStatus(kShipCreated, eSwitch::kOn);
    ship->mSetEventMask(kDefaultShipEventMask);

    if (fScript->mIsStarted()) {
        fScript->mOnShipAdded(ship);
        tTeamInfo* owner = roster->mGetTeam(ship->mGetOwnerTeam());
        if (owner && owner->mIsStarted()) {
            ship->mOnStart();
            tActorRegistry::mRegister(ship);
        }
    } else if (fScript->mIsReadyToStart() && fAuthority) {
        tShipSystemsInfo ready(kCmdGameRequest);
        ready.fA[0] = kGameRequestReady;
        mSendMsg(ready);
    }
    return fScript->mIsStarted();
}

std::int32_t tScriptInterface::mHandleEvent(tShipSystemsInfo* event)
{
    if (!fScript || !event) {
        return 0;
    }
    return tActorRegistry::mDispatch(*event);
}

const char* tScriptInterface::mNextMapTextLine()
{
    const char* line = kMapTextLines[fMapTextLine];
    if (line) {
        ++fMapTextLine;
    }
    return line;
}

const char* const* tScriptInterface::mGetTitle()
{
    if (fTitleIndex < 0 || fTitleIndex >= kMissionTextCount) {
        return nullptr;
    }
    return &kMissionTexts[fTitleIndex];
}

std::int32_t tScriptInterface::mGetRelation(std::int32_t teamA, std::int32_t teamB)
{
    tTeamRoster* roster = mGetRoster();
    return roster ? roster->mGetRelation(teamA, teamB) : 0;
}

void tScriptInterface::mAddTeam(tTeamRecord* record)
{
    if (fScript && record) {
        fScript->mAddTeam(*record);
    }
}

bool tScriptInterface::mAddShip(tShipRecord* record)
{
    tTeamRoster* roster = mGetRoster();
    tTeamInfo* team = roster && record ? roster->mGetTeam(record->fTeamIndex) : nullptr;
    return team ? team->mAddShipFromRecord(record) : false;
}

void tScriptInterface::mSetTeamResult(std::int32_t team, std::int32_t resultCode)
{
    tTeamRoster* roster = mGetRoster();
    if (tTeamInfo* target = roster ? roster->mGetTeam(team) : nullptr) {
        target->mSetResult(resultCode);
    }
}

std::int32_t tScriptInterface::mPickRace(const std::int32_t* list, std::int32_t mask)
{
    const std::int32_t n = mListLength(list, kRaceListLength, kTeamRace);
    std::int32_t firstAllowed = -1;
    for (std::int32_t i = 0; i < n && firstAllowed < 0; ++i) {
        if (mRaceAllowed(list[i], mask)) {
            firstAllowed = i;
        }
    }
    std::int32_t index = 0;
    if (firstAllowed >= 0) {
        index = firstAllowed;
        for (int roll = 0; roll < kMaxPickRolls; ++roll) {
            const std::int32_t candidate = mRandom(1, 100) < 10 ? mRandomIndex(n) : 0;
            if (mRaceAllowed(list[candidate], mask)) {
                index = candidate;
                break;
            }
        }
    }
    const std::int32_t race = n > 0 ? list[index] : kTeamRace;
    return race >= 0 && race < kTeamRace ? race : -1;
}

std::int32_t tScriptInterface::mPickFromList(const std::int32_t* list)
{
    const std::int32_t n = mListLength(list, kChoiceListLength, kChoiceListEnd);
    if (n == 0) {
        return -1;
    }
    if (mRandom(1, 100) >= 75) {
        return list[0];
    }
    return list[mRandomIndex(n)];
}

bool tScriptInterface::mFindMapHeader(std::int32_t variant)
{
    fMapTextLine = 0;
    if (variant < 0 || variant >= kMapVariantCount) {
        return false;
    }
    const std::int32_t next =
        tMapVariant::mFindHeader(kMapTextLines, tMapVariant::kWholeTable, kMapVariantNames[variant]);
    if (next < 0) {
        fMapTextLine = static_cast<std::int32_t>(tMapVariant::mCountLines(kMapTextLines));
        return false;
    }
    fMapTextLine = next;
    return true;
}

bool tScriptInterface::mFindMapChar(char character, std::int32_t& column, std::int32_t& row)
{
    column = -1;
    row = -1;
    if (!mFindMapHeader(fMapVariant)) {
        return false;
    }
    // Map characters are compared as signed bytes against the character's own value: one with the
    // high bit set never matches.
    const bool findable = static_cast<unsigned char>(character) < 0x80;
    std::int32_t gridRow = 1;
    for (const char* line; (line = mNextMapTextLine()) != nullptr;) {
        if (line[0] == '/') {
            return false;
        }
        while (*line == ' ') {
            ++line;
        }
        if (*line == '+') {
            continue;  // a ruler is not a grid row
        }
        while (*line && *line != '|') {
            ++line;
        }
        if (!*line) {
            return false;
        }
        ++line;
        for (std::int32_t gridColumn = 1; *line && *line != '|'; ++line, ++gridColumn) {
            if (findable && *line == character) {
                column = gridColumn;
                row = gridRow;
                return true;
            }
        }
        ++gridRow;
    }
    return false;
}

void tScriptInterface::mGetMapSize(std::int32_t& columns, std::int32_t& rows)
{
    columns = 0;
    rows = 0;
    if (!mFindMapHeader(fMapVariant)) {
        return;
    }
    for (const char* line; (line = mNextMapTextLine()) != nullptr;) {
        if (line[0] == '/') {
            return;
        }
        while (*line == ' ') {
            ++line;
        }
        if (*line == '+') {
            continue;  // a ruler is not a grid row
        }
        const char* bar = std::strchr(line, '|');
        if (!bar) {
            return;
        }
        const char* end = std::strchr(bar + 1, '|');
        columns = static_cast<std::int32_t>(end ? end - (bar + 1) : std::strlen(bar + 1));
        ++rows;
    }
}

void mGetMapSize(std::int32_t& columns, std::int32_t& rows)
{
    gScriptInterface.mGetMapSize(columns, rows);
}

void tScriptInterface::mSendMsg(tShipSystemsInfo& message) const
{
    if (fSendMsg) {
        fSendMsg(&message);
    }
}

void tScriptInterface::mCreateShip(tShipRequest& request) const
{
    if (fCreateShip) {
        fCreateShip(&request);
    }
}

void tScriptInterface::mShowText(std::int32_t team, const char* text, std::int32_t param,
                                 std::int32_t ship) const
{
    if (fShowText) {
        fShowText(team, text ? text : "", param, ship);
    }
}

std::int32_t tScriptInterface::mRandom(std::int32_t lower, std::int32_t upper) const
{
    if (!fRandom) {
        return lower;
    }
    const std::int32_t answer = fRandom(lower, upper);
    // Held to the bounds asked, whatever the host answers, so that no caller's arithmetic sees a
    // value it did not ask for; bounds given the wrong way round answer the lower one.
    if (upper <= lower) {
        return lower;
    }
    return answer < lower ? lower : (answer > upper ? upper : answer);
}

std::int32_t tScriptInterface::mRandomIndex(std::int32_t count) const
{
    const std::int32_t index = mRandom(0, count - 1);
    return index >= 0 && index < count ? index : 0;
}

// tTeamRoster: team slots, lookups across teams, set-up copies, the random source, texts for
// human players, relations and the final report.
#include "Team/TeamRoster.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipInfo.h"
#include "Spec/MapVariant.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <vector>

namespace {

// The two letters of a relation code and the numbers they stand for.
template <class tNumber>
struct tRelationLetter {
    char fLetter;
    tNumber fNumber;
};
// Both tables are read through mLetterNumber. A letter missing from this one gives kRelationNone,
// so '-' (kRelationSelf) and an unknown letter stay distinct.
constexpr tRelationLetter<eRelation> kRelationLetters[] = {
    {'-', kRelationSelf},    {'A', kRelationAllied}, {'F', kRelationFriendly}, {'N', kRelationNeutral},
    {'H', kRelationHostile}, {'W', kRelationWar},    {'P', kRelationP}};
// Here '-' and 'I' mean the same, and mStanceNumber also falls back to kStanceI, so an unknown
// stance letter can't be told from 'I'.
constexpr tRelationLetter<eStance> kStanceLetters[] = {
    {'-', kStanceI}, {'I', kStanceI}, {'C', kStanceC}, {'X', kStanceX}, {'D', kStanceD}};

// Linear search in which the first matching entry wins. The array is taken by reference so its
// length comes from the type, and a table can grow without a count to update.
template <class tNumber, std::size_t N>
tNumber mLetterNumber(const tRelationLetter<tNumber> (&table)[N], char letter, tNumber none)
{
    for (const tRelationLetter<tNumber>& entry : table) {
        if (entry.fLetter == letter) {
            return entry.fNumber;
        }
    }
    return none;
}

// An end reason with this bit counts as a win when its team rates level 0 or 1.
constexpr std::int32_t kEndWinIfRatedWell = 0x100;

}  // namespace

tTeamRoster::tTeamRoster(tScript* mission) : fMission(mission)
{
    // -2 marks a slot that was never given a race; mGetRace answers the same for an index out of
    // range.
    for (std::int32_t& race : fRaces) {
        race = -2;
    }
}

tTeamRoster::~tTeamRoster()
{
    mDeleteTeams();
}

// Builds the team from its registered class, replaces whatever the slot held, initialises it and
// announces it. With a null type, or a class that is no tTeamInfo, the slot ends up empty, null is
// returned and the event carries -1.
tTeamInfo* tTeamRoster::mCreateTeam(std::int32_t index, std::int32_t side, std::int32_t race, bool human,
                                    const std::type_info* type)
{
    if (index < 0 || index >= kSlots) {
        return nullptr;
    }
    // The race is kept apart from the team: it is recorded even when no team is created, and
    // mDeleteTeam does not reset it.
    fRaces[index] = race;
    tAllocatedClass* created = type ? tDynamicAllocator::mInstance()->mCreateByType(*type) : nullptr;
    tTeamInfo* team = dynamic_cast<tTeamInfo*>(created);
    // The registry made an object of another class. No slot will hold it, so it has to be deleted
    // here.
    if (created && !team) {
        delete created;
    }
    // A slot filled twice keeps only the newer team.
    mDeleteTeam(index);
    // Filed before mInit, so a lookup by index made during the initialisation already finds the
    // team.
    fTeams[index] = team;
    if (team) {
        team->mInit(index, race, human, side);
    }
    tScriptEvent created_event;
    created_event.fCode = kEvTeamCreated;
    created_event.fA[0] = team ? index : -1;  // the team, by its slot
    tActorRegistry::mPost(created_event);
    return team;
}

// Takes the condition away from one team and deletes it only when no other filed team holds it. If
// teams 0 and 3 share one, releasing team 0 just clears its pointer and releasing team 3 deletes
// the condition.
void tTeamRoster::mReleaseVictory(tTeamInfo* team)
{
    tVictoryCondition* victory = team->mGetVictory();
    if (!victory) {
        return;
    }
    // Must come before the scan: the team is still in its slot, would find its own pointer there
    // and the condition would never be deleted.
    team->mSetVictory(nullptr);
    for (const tTeamInfo* other : fTeams) {
        if (other && other->mGetVictory() == victory) {
            return;  // still another team's condition
        }
    }
    // Its destructor frees its registry slot, when it holds one.
    tActor::mDeleteActor(victory);
}

void tTeamRoster::mDeleteTeams()
{
    // Every condition goes before any team: a condition's exit may still look at its team.
    for (tTeamInfo* team : fTeams) {
        if (team) {
            mReleaseVictory(team);
        }
    }
    for (std::int32_t i = kSlots - 1; i >= 0; --i) {
        mDeleteTeam(i);
    }
}

// Keeps the order victory condition, ships, slot, team. An empty slot is left as it is, so calling
// this twice does no harm.
void tTeamRoster::mDeleteTeam(std::int32_t index)
{
    tTeamInfo* team = mGetTeam(index);
    if (!team) {
        return;
    }
    mReleaseVictory(team);
    team->mDeleteShips();
    // The slot is emptied before the team is ended, so code that runs during its exit finds no
    // team at this index instead of one that is half gone.
    fTeams[index] = nullptr;
    tActor::mDeleteActor(team);
}

// Empty slots don't count against the answer, so a roster without teams is confirmed.
bool tTeamRoster::mAllTeamsConfirmed() const
{
    for (std::int32_t i = kSlots - 1; i >= 0; --i) {
        if (fTeams[i] && !fTeams[i]->mAllShipsConfirmed()) {
            return false;
        }
    }
    return true;
}

bool tTeamRoster::mHasLeft(std::int32_t index) const
{
    const tTeamInfo* team = mGetTeam(index);
    return team && team->mHasLeft();
}

tShipInfo* tTeamRoster::mFindShipByHostID(std::int32_t hostID) const
{
    for (const tTeamInfo* team : fTeams) {
        if (team) {
            if (tShipInfo* ship = team->mFindShipByHostID(hostID)) {
                return ship;
            }
        }
    }
    return nullptr;
}

std::int32_t tTeamRoster::mGetRace(std::int32_t index) const
{
    return index >= 0 && index < kSlots ? fRaces[index] : -2;
}

// These entries are separate from the end reason inside the team. mFinalReport skips a slot whose
// entry is 0, so a team has to be entered here before it can be reported.
void tTeamRoster::mSetResultEntry(std::int32_t index, std::int32_t endReason)
{
    if (index >= 0 && index < kSlots) {
        fResults[index] = endReason;
    }
}

std::int32_t tTeamRoster::mGetResultEntry(std::int32_t index) const
{
    return index >= 0 && index < kSlots ? fResults[index] : 0;
}

// An unknown index or an unset text gives "" and not null, so callers can pass the result straight
// on.
const char* tTeamRoster::mMissionText(std::int32_t index)
{
    if (index < 0 || index >= kMissionTextCount || !kMissionTexts[index]) {
        return "";
    }
    return kMissionTexts[index];
}

std::int32_t tTeamRoster::mRandom(std::int32_t lower, std::int32_t upper) const
{
    return gScriptInterface.mRandom(lower, upper);
}

void tTeamRoster::mShowText(std::int32_t team, std::int32_t textIndex, std::int32_t displayParameter,
                            const tShipInfo* ship) const
{
    mShowTextRaw(team, mMissionText(textIndex), displayParameter, ship);
}

// Computer teams and empty slots are skipped silently. Without a ship the host identifier sent is
// 0.
void tTeamRoster::mShowTextRaw(std::int32_t team, const char* text, std::int32_t displayParameter,
                               const tShipInfo* ship) const
{
    const tTeamInfo* shown = mGetTeam(team);
    if (shown && shown->mIsHuman()) {
        gScriptInterface.mShowText(team, text ? text : "", displayParameter, ship ? ship->mGetHostID() : 0);
    }
}

void tTeamRoster::mSetTeamText(std::int32_t team, std::int32_t textIndex) const
{
    mSetTeamTextRaw(team, mMissionText(textIndex));
}

void tTeamRoster::mSetTeamTextRaw(std::int32_t team, const char* text) const
{
    const tTeamInfo* shown = mGetTeam(team);
    if (!shown || !shown->mIsHuman()) {
        return;
    }
    tShipSystemsInfo message(kCmdTeamText);
    message.fTeam = team;
    message.fA[0] = kTeamTextSet;
    message.fWideText.mAssignText(text ? text : "");
    gScriptInterface.mSendMsg(message);
}

void tTeamRoster::mClearTeamText(std::int32_t team) const
{
    const tTeamInfo* shown = mGetTeam(team);
    if (!shown || !shown->mIsHuman()) {
        return;
    }
    tShipSystemsInfo message(kCmdTeamText);
    message.fTeam = team;
    message.fA[0] = kTeamTextClear;
    gScriptInterface.mSendMsg(message);
}

// The second argument selects the voice operation: 1 here, 0 in mSendVoice0 and 2 for the question
// in mIsVoicePlaying. Only the low byte of the flag travels, so 0x101 is sent as 1.
void tTeamRoster::mPlayVoice(std::int32_t clip, std::int32_t flag) const
{
    tShipSystemsInfo message(kCmdVoice);
    message.fA[0] = clip;
    message.fA[1] = 1;
    message.fA[2] = flag & 0xFF;
    gScriptInterface.mSendMsg(message);
}

std::int32_t tTeamRoster::mIsVoicePlaying() const
{
    tShipSystemsInfo message(kCmdVoice);
    // The answer is read back from this same field after sending, so it starts at 0.
    message.fA[0] = 0;
    message.fA[1] = 2;
    gScriptInterface.mSendMsg(message);
    return message.fA[0];
}

// Sends one message per ship of the team, so a team without ships sends nothing. Cells are 1-based
// here and 0-based in the message; the 0, 0 that mFinalReport passes travels as -1, -1.
void tTeamRoster::mSetHighlight(std::int32_t team, std::int32_t mode, std::int32_t column,
                                std::int32_t row) const
{
    const tTeamInfo* highlighted = mGetTeam(team);
    if (!highlighted) {
        return;
    }
    for (const tShipInfo* ship : highlighted->mGetShipList()) {
        tShipSystemsInfo message(kCmdHighlight);
        message.fShip = -1;
        message.fA[0] = mode & 0xFF;
        message.fA[1] = team;
        message.fA[2] = ship->mGetHostID();
        message.fColumn = column - 1;
        message.fRow = row - 1;
        // The same command carries an element name in mFlashElement; a ship highlight has none.
        message.fNarrowText = nullptr;
        gScriptInterface.mSendMsg(message);
    }
}

eRelation tTeamRoster::mRelationNumber(char letter)
{
    return mLetterNumber(kRelationLetters, letter, kRelationNone);
}

eStance tTeamRoster::mStanceNumber(char letter)
{
    return mLetterNumber(kStanceLetters, letter, kStanceI);
}

// Team A must exist, but team B may be an empty slot: A's direction is then still stored. With
// kBothWays, B gets the same relation, stance and weight towards A.
void tTeamRoster::mSetRelation(std::int32_t teamA, std::int32_t teamB, eRelation relation, eStance stance,
                               float weight, eRelationWay way) const
{
    // The index checks come first because fTeams[teamA] is read in the same condition.
    if (!mIsTeamIndex(teamA) || !mIsTeamIndex(teamB) || !fTeams[teamA]) {
        return;
    }
    fTeams[teamA]->mSetRelation(teamB, relation, stance, weight);
    if (way == eRelationWay::kBothWays && fTeams[teamB]) {
        fTeams[teamB]->mSetRelation(teamA, relation, stance, weight);
    }
}

std::int32_t tTeamRoster::mGetRelation(std::int32_t teamA, std::int32_t teamB) const
{
    const tTeamInfo* team = mGetTeam(teamA);
    return team ? team->mGetRelation(teamB) : 0;
}

// Reads a two-letter code: "AC" gives kRelationAllied with kStanceC. For a single letter such as
// "W", code[1] is the terminating zero, which matches no entry and gives kStanceI. A null code is
// treated as "".
void tTeamRoster::mSetRelationCode(std::int32_t teamA, std::int32_t teamB, const char* code) const
{
    code = code ? code : "";
    // The second letter is read only when there is a first: "" has none.
    const eRelation relation = mRelationNumber(code[0]);
    const eStance stance = code[0] ? mStanceNumber(code[1]) : kStanceI;
    // One way only, since the tables hold a separate cell for the opposite direction.
    mSetRelation(teamA, teamB, relation, stance, 1.0f, eRelationWay::kOneWay);
}

// The codes form an n by n table stored row by row, the row being the team that holds the
// relation. With n = 3, i = 1 and j = 2 the cell is codes[5], how indexes[1] regards indexes[2].
// The caller must supply n indexes and n * n codes. The diagonal is applied too, as a team's
// relation to itself.
void tTeamRoster::mLoadRelations(const std::int32_t* indexes, const char* const* codes, std::int32_t n) const
{
    if (n < 1 || !indexes || !codes) {
        return;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            mSetRelationCode(indexes[i], indexes[j], codes[i * n + j]);
        }
    }
}

// Same layout as mLoadRelations, but rows and columns are sides: with n = 2, a team of side 1
// regards one of side 0 by codes[2]. Teams of one side share the diagonal cell, which also sets
// each team's relation to itself.
void tTeamRoster::mLoadRelationsBySide(const char* const* codes, std::int32_t n) const
{
    if (n < 1 || !codes) {
        return;
    }
    // A side outside the table has no row or column in it: such teams are left out.
    auto sideOf = [this, n](std::int32_t slot) {
        // An empty slot and a side outside the table both become -1, so the loops need a single
        // test before they index the codes.
        const std::int32_t side = fTeams[slot] ? fTeams[slot]->mGetSide() : -1;
        return side >= 0 && side < n ? side : -1;
    };
    for (std::int32_t i = 0; i < kSlots; ++i) {
        const std::int32_t rowSide = sideOf(i);
        if (rowSide < 0) {
            continue;
        }
        for (std::int32_t j = 0; j < kSlots; ++j) {
            const std::int32_t columnSide = sideOf(j);
            if (columnSide < 0) {
                continue;
            }
            mSetRelationCode(i, j, codes[rowSide * n + columnSide]);
        }
    }
}

// The host writes its answer into the message that was sent. mQueryGameInfo0 sends the same query
// and reads another field of the reply.
std::int32_t tTeamRoster::mQueryGameInfo() const
{
    tShipSystemsInfo message(kCmdQueryGameInfo);
    gScriptInterface.mSendMsg(message);
    return message.fA[2];
}

std::int32_t tTeamRoster::mQueryGameInfo0() const
{
    tShipSystemsInfo message(kCmdQueryGameInfo);
    gScriptInterface.mSendMsg(message);
    return message.fA[0];
}

std::int32_t tTeamRoster::mQueryGameRequest40() const
{
    tShipSystemsInfo message(kCmdGameRequest);
    message.fA[0] = kGameRequestQuery40;
    gScriptInterface.mSendMsg(message);
    return message.fA[1];
}

void tTeamRoster::mSendCode20(std::int32_t value) const
{
    tShipSystemsInfo message(kCmdQueryCode20);
    message.fA[0] = value;
    gScriptInterface.mSendMsg(message);
}

void tTeamRoster::mSendVoice0(std::int32_t clip) const
{
    tShipSystemsInfo message(kCmdVoice);
    message.fA[0] = clip;
    message.fA[1] = 0;
    gScriptInterface.mSendMsg(message);
}

// Checks a 0-based cell from the host. Either coordinate may be -1, but not both: (-1, 5) passes
// and (-1, -1) does not.
bool tTeamRoster::mIsHostCell(std::int32_t column, std::int32_t row)
{
    const auto onMap = [](std::int32_t value) { return value >= -1 && value < kMaxMapCells; };
    return onMap(column) && onMap(row) && (column >= 0 || row >= 0);
}

// Translates the glyph into a kind and sub-kind and lets the host pick the cell. The result is
// 1-based, so a host coordinate of -1 comes back as 0. On failure both outputs are set to -1.
bool tTeamRoster::mFindFreeCell(char glyph, std::int32_t& column, std::int32_t& row) const
{
    const tMapVariant::tCharKind kind = tMapVariant::mCharKind(glyph);
    tShipSystemsInfo message(kCmdFindFreeCell);
    message.fA[0] = kind.fKind;
    message.fA[1] = kind.fSubKind;
    gScriptInterface.mSendMsg(message);
    if (!mIsHostCell(message.fColumn, message.fRow)) {
        column = -1;
        row = -1;
        return false;
    }
    column = message.fColumn + 1;
    row = message.fRow + 1;
    return true;
}

void tTeamRoster::mPlaceMapObject(char glyph, std::int32_t column, std::int32_t row) const
{
    tShipSystemsInfo message(kCmdPlaceMapObject);
    // Where char is signed, a glyph above 127 would otherwise travel as a negative number: 0xE9 as
    // -23 instead of 233.
    message.fA[0] = static_cast<unsigned char>(glyph);
    message.fColumn = column - 1;
    message.fRow = row - 1;
    gScriptInterface.mSendMsg(message);
}

void tTeamRoster::mFlashElement(const char* elementName) const
{
    tShipSystemsInfo message(kCmdHighlight);
    message.fA[0] = 1;
    message.fNarrowText = elementName;
    gScriptInterface.mSendMsg(message);
}

void tTeamRoster::mStopFlashElement(const char* elementName) const
{
    tShipSystemsInfo message(kCmdHighlight);
    message.fA[0] = 0;
    message.fNarrowText = elementName;
    gScriptInterface.mSendMsg(message);
}

void tTeamRoster::mShowCard(const char* text) const
{
    // Goes straight to the interface for team 0, without the check for a human player that
    // mShowTextRaw makes.
    gScriptInterface.mShowText(0, text ? text : "", 4, 0);
}

// Reports each team that has a result entry and a victory condition, or just the one named by
// teamFilter (-1 for no filter). For each it settles level and end reason, lets the mission fill
// the result record, then sends the messages. A human team gets a result message before the final
// one; a computer team gets the final one alone.
void tTeamRoster::mFinalReport(std::int32_t teamFilter, bool left, bool authority)
{
    for (std::int32_t i = 0; i < kSlots; ++i) {
        tTeamInfo* team = fTeams[i];
        if (!team || fResults[i] == 0 || (teamFilter != -1 && teamFilter != i) || !team->fVictory) {
            continue;
        }
        tVictoryCondition* victory = team->fVictory;
        if (team->fLeft) {
            // A team that left is not rated: level -1 and kEndLeft replace whatever it had, and
            // level -1 also decides where the final message takes its value from.
            team->fLevel = -1;
            team->fEndReason = kEndLeft;
        } else {
            team->fLevel = victory->mGetResult(i);
            if ((team->fEndReason & kEndWinIfRatedWell) != 0 && team->fLevel <= 1) {
                // Rewrites the reason as a win, keeping only the top bit of the old one: 0x1100
                // becomes 8 and 0x80000100 becomes 0x80000008. The work is done unsigned because
                // the mask does not fit a positive int32.
                team->fEndReason =
                    static_cast<std::int32_t>((static_cast<std::uint32_t>(team->fEndReason) & 0x80000008u) |
                                              static_cast<std::uint32_t>(kEndWon));
            }
        }
        // Has to run before the final message is built, which reads the record this hook fills.
        team->mOnFinalReport(victory);
        mSetHighlight(i, 0, 0, 0);

        if (!team->fReported) {
            if (team->mIsHuman()) {
                // Cleared before mOnDebrief, or the debrief texts the mission sets there would be
                // wiped.
                mClearTeamText(i);
                team->mOnDebrief(team->fLevel);
                tShipSystemsInfo result(kCmdTeamText);
                result.fTeam = i;
                result.fA[0] = kTeamTextResult;
                result.fA[1] = team->fEndReason;
                result.fA[2] = team->fLevel;
                result.fA[3] = victory->mGetLevelValue(team->fLevel);
                result.fA[4] = victory->mGetBonus();
                gScriptInterface.mSendMsg(result);
                // Without authority the flag stays unset, so a later call can send this team's
                // report again.
                if (authority) {
                    team->fReported = 1;
                }
            }
            const tTeamResult& record = team->fResult;
            tShipSystemsInfo finalMessage(kCmdGameRequest);
            finalMessage.fTeam = i;
            finalMessage.fA[0] = kGameRequestFinalResult;
            finalMessage.fA[1] = team->fLevel;
            // At level -1 the value comes from the victory condition, and the record's fLevelValue
            // is ignored.
            finalMessage.fA[2] = team->fLevel == -1 ? victory->mGetSpecialValue(-1) : record.fLevelValue;
            finalMessage.fA[3] = victory->mGetBonus();
            finalMessage.fA[4] = record.fReward;
            finalMessage.mSetBFloat(0, static_cast<float>(record.fMedals));
            finalMessage.mSetBFloat(1, static_cast<float>(record.fExtraAward));
            finalMessage.mSetBFloat(2, left ? 1.0f : 0.0f);
            finalMessage.mSetBFloat(3, authority ? 1.0f : 0.0f);
            // The text belongs to the team's own record, which is held by reference, so the
            // pointer stays valid while the message is sent.
            finalMessage.fNarrowText = record.fNextMission.empty() ? nullptr : record.fNextMission.c_str();
            gScriptInterface.mSendMsg(finalMessage);
        }

        // The call also sends the closing message once no human team is left without an end
        // reason. Until then, the ships of the reported team that are still in play get
        // mSubscribe(0).
        if (!mAllReported()) {
            const tShipInPlayEval inPlay;
            tShipIterator ships = team->mGetShips();
            ships.mAddFilter(&inPlay);
            for (; ships.mCurrent(); ships.mAdvance()) {
                ships.mCurrent()->mSubscribe(0);
            }
        }
    }
}

// Goes by the end reasons of the human teams, not by fReported. Computer teams are ignored, so a
// roster without human teams counts as reported. Once true, the answer is latched and the teams
// are not looked at again.
bool tTeamRoster::mAllReported()
{
    if (fAllReported) {
        return true;
    }
    // Assumed true until a human team without an end reason is found.
    fAllReported = 1;
    for (const tTeamInfo* team : fTeams) {
        if (team && team->mIsHuman() && team->mGetResult() == 0) {
            fAllReported = 0;
            break;
        }
    }
    if (fAllReported) {
        // Sent once at most, because the latch makes later calls return at the top.
        tShipSystemsInfo message(kCmdAllReported);
        gScriptInterface.mSendMsg(message);
    }
    return fAllReported != 0;
}

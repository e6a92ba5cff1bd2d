// The posts team, the posts and their contacts.
#include "Arena04Posts.h"

#include "Arena04Teams.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <string>

// Sets out the communication posts and scores the hails they receive. The posts team draws how
// many there will be, stores that in gPostRecord and requests tScanObject ships on random cells.
// Each post then adds its hail option to the player teams that exist. When a player picks it, the
// post's state checks the distance, adds to the team's tally in gPostRecord and marks itself as
// contacted by that team.
REGISTER_CLASS_ALLOCATOR(tScanObjectTeam);
REGISTER_CLASS_ALLOCATOR(tScanObject);

namespace {

constexpr std::int32_t kFewestPosts = 7;
constexpr std::int32_t kMostPosts = 12;
constexpr std::int32_t kPostID = 3;
constexpr std::int32_t kMaxDraws = 64;  // cell draws for one post before it is given up
constexpr std::int32_t kFirstCountText = 7;
constexpr std::int32_t kAllContactedText = 20;
constexpr std::int32_t kContactedBeforeText = 21;
constexpr std::int32_t kTooFarText = 22;
constexpr std::int32_t kEmptyReplyText = 7;

struct tCell {
    std::int32_t fColumn;
    std::int32_t fRow;
};

}  // namespace

void tScanObjectTeam::mCreateShips()
{
    if (!fRoster) {
        return;
    }
    std::int32_t count = fRoster->mRandom(kFewestPosts, kMostPosts);
    count = count < kFewestPosts ? kFewestPosts : count > kMostPosts ? kMostPosts : count;
    // Contacts are measured against this number, for the reply below and for the win in
    // tPostRecord, so it is stored before any post is requested.
    gPostRecord->fPostCount = count;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    gScriptInterface.mGetMapSize(columns, rows);
    if (columns <= 0 || rows <= 0) {
        return;
    }
    for (std::int32_t k = 0; k < count; ++k) {
        tCell starts[4];
        for (std::int32_t letter = 0; letter < 4; ++letter) {
            fRoster->mFindFreeCell(static_cast<char>('I' + letter), starts[letter].fColumn,
                                   starts[letter].fRow);
        }
        // Cells are drawn 1-based, as the request and the letters' cells count them.
        bool free = false;
        tCell cell{0, 0};
        for (std::int32_t draw = 0; draw < kMaxDraws && !free; ++draw) {
            cell = {fRoster->mRandom(1, columns), fRoster->mRandom(1, rows)};
            // A draw must lie on the map and off all four start cells: with a start at (5, 9),
            // that cell is refused and another is drawn.
            free = cell.fColumn >= 1 && cell.fColumn <= columns && cell.fRow >= 1 && cell.fRow <= rows;
            for (const tCell& start : starts) {
                free = free && !(start.fColumn == cell.fColumn && start.fRow == cell.fRow);
            }
        }
        if (!free) {
            continue;
        }
        const std::string name = "Post " + std::to_string(k);
        mRequestShips({.fClass = &typeid(tScanObject),
                       .fDesign = "X-LP",
                       .fCustomID = kPostID,
                       .fColumn = cell.fColumn,
                       .fRow = cell.fRow,
                       .fName = name.c_str(),
                       .fFlags = kShipFlagsFleet});
    }
}

void tScanObject::mAfterRegistered()
{
    if (!fRoster) {
        return;
    }
    for (std::int32_t t = 0; t < tPostRecord::kPlayers; ++t) {
        if (tTeamInfo* team = fRoster->mGetTeam(t)) {
            team->mAddHailEntry(0, -1, mGetHostID(), tScanObjectBaseState::kContactOption, kEmptyReplyText,
                                -1, kTextReport);
            team->mSetHailLevel(mGetHostID(), 0, -1);
        }
    }
}

bool tScanObject::mIsContactedBy(std::int32_t team) const
{
    // The range test comes first, so a team outside 0..3 never indexes fContacted.
    return tPostRecord::mIsPlayer(team) && fContacted[team] != 0;
}

void tScanObject::mSetContactedBy(std::int32_t team)
{
    if (tPostRecord::mIsPlayer(team)) {
        fContacted[team] = 1;
    }
}

void tScanObjectBaseState::mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* post)
{
    if (!ship || !post || post != fOwnerT || option != kContactOption || !fRoster) {
        return;
    }
    const std::int32_t team = ship->mGetOwnerTeam();
    std::int32_t text = kTooFarText;
    // The limit is exclusive: at exactly 5.0 the reply is still the too-far text.
    if (ship->mQueryDistanceToShip(post) < kContactRange) {
        if (fOwnerT->mIsContactedBy(team)) {
            text = kContactedBeforeText;
        } else {
            gPostRecord->mAddContact(team);
            const std::int32_t contacts = gPostRecord->mGetContacts(team);
            // The tally already includes this contact. With 7 posts, the third gives 7 + 3 = 10,
            // "3rd object contacted"; the seventh is not below 7 and gives text 20.
            text = contacts < gPostRecord->fPostCount ? kFirstCountText + contacts : kAllContactedText;
            // The mark belongs to the team, not the ship, so a later hail by a teammate gets text
            // 21 and adds nothing.
            fOwnerT->mSetContactedBy(team);
        }
    }
    fRoster->mShowText(team, text, kTextReport, nullptr);
}

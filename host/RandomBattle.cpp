// The default battle's teams and ships, and its random ship events.
#include "RandomBattle.h"

#include "ShipCatalogue.h"

#include "Codes/Codes.h"
#include "Spec/MissionSpec.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace nHost {

namespace nRandomBattle {

namespace {

// Builds a battle from a mission spec, then feeds it seeded random events. mDefaultTeams first
// settles which spec is human and appends the teams, then gives them ships with the human team in
// front, because the mean value of its ships scales the other teams' factor entries. tRandomEvents
// keeps two schedules, one for ship events and one for player actions; a caller reads a due time
// and calls the matching pick, which also moves that schedule on. Results depend on the order of
// draws from each generator, so an added or moved draw changes the battle a seed gives.
constexpr std::size_t kMaxDefaultShipsPerTeam = 6;
constexpr std::int32_t kRaceTextCount = 18;

// Bit n of a mask stands for race n. With a team mask of 0x6 (races 1 and 2) and a mission mask of
// 0xC (races 2 and 3), only race 2 is left. A single candidate still costs a draw, an empty list
// costs none.
std::int32_t mPickRace(std::mt19937& random, std::int32_t teamMask, std::int32_t missionMask)
{
    std::vector<std::int32_t> races;
    for (std::int32_t race = 0; race < kRaceTextCount; ++race) {
        const std::int32_t bit = 1 << race;
        if ((teamMask == 0 || (teamMask & bit)) && (missionMask == 0 || (missionMask & bit))) {
            races.push_back(race);
        }
    }
    return races.empty() ? 0 : races[random() % races.size()];
}

// A value bound from a factor the plug-in's record gives: huge, negative or not-a-number factors
// are held to the values a ship can have, so the conversion stays defined.
std::int32_t mValueBound(double value)
{
    // The test is negated because not-a-number fails every comparison, so it ends here too and
    // gives 0.
    if (!(value > 0.0)) {
        return 0;
    }
    return value < 0x7FFF ? static_cast<std::int32_t>(value) : 0x7FFF;
}

}  // namespace

void mDefaultTeams(const tMissionSpec& spec, std::uint32_t seed, tScenario& scenario, bool computerTeams,
                   std::optional<std::int32_t> humanTeam)
{
    // The constant differs from the three in the tRandomEvents constructor, so one seed can serve
    // both without repeating a sequence.
    std::mt19937 random(seed ^ 0x7EA35u);
    // The count comes from the record, so it is held between 0 and kMaxTeamSpecs before it indexes
    // fTeamSpecs.
    const std::int32_t count = spec.fTeamSpecCount < 0 ? 0
                                                       : (spec.fTeamSpecCount > tMissionSpec::kMaxTeamSpecs
                                                              ? tMissionSpec::kMaxTeamSpecs
                                                              : spec.fTeamSpecCount);
    std::int32_t human = -1;
    // A requested team is matched by index alone, whether or not it is playable. When no spec
    // matches, human stays -1 and the loops below make the choice.
    for (std::int32_t k = 0; k < count && human < 0 && humanTeam; ++k) {
        const tTeamSpec* team = spec.fTeamSpecs[k];
        if (team && team->fTeamIndex == *humanTeam) {
            human = k;
        }
    }
    for (std::int32_t k = 0; k < count && human < 0; ++k) {
        const tTeamSpec* team = spec.fTeamSpecs[k];
        if (team && team->fPlayable && mIsTeamIndex(team->fTeamIndex)) {
            human = k;
        }
    }
    // A mission whose specs name no playable team is still played by someone: the first team a
    // player can take (count value 1 or more).
    for (std::int32_t k = 0; k < count && human < 0; ++k) {
        const tTeamSpec* team = spec.fTeamSpecs[k];
        if (team && team->fTeamCountValue >= 1 && mIsTeamIndex(team->fTeamIndex)) {
            human = k;
        }
    }

    // Teams in the order of their specs; the human team's ships are chosen first.
    std::vector<std::int32_t> specOf;
    std::set<std::int32_t> indexes;
    for (std::int32_t k = 0; k < count; ++k) {
        const tTeamSpec* team = spec.fTeamSpecs[k];
        // Only the first accepted spec of a team index makes a team; later ones with the same
        // index are dropped. The human spec passes whatever its count value.
        if (!team || !mIsTeamIndex(team->fTeamIndex) || indexes.count(team->fTeamIndex) ||
            (k != human && team->fTeamCountValue < 1 && !computerTeams)) {
            continue;
        }
        indexes.insert(team->fTeamIndex);
        tScenarioTeam entry;
        entry.fIndex = team->fTeamIndex;
        entry.fHuman = k == human;
        entry.fSpec = k;
        entry.fRace = mPickRace(random, team->fTeamRaceMask, spec.fRaceMask);
        scenario.fTeams.push_back(entry);
        // specOf runs parallel to scenario.fTeams: entry i holds the spec of team i. This needs
        // fTeams to be empty on entry, as the ship loop uses one position for both.
        specOf.push_back(k);
    }

    // Holds positions in fTeams, leaving the teams themselves in spec order. With the human team
    // second of three, the order is 1, 0, 2.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < scenario.fTeams.size(); ++i) {
        if (scenario.fTeams[i].fHuman) {
            order.insert(order.begin(), i);
        } else {
            order.push_back(i);
        }
    }
    // Mean value of the human team's ships; 0 means there is none yet, which leaves factor entries
    // open to any value.
    double reference = 0.0;
    for (std::size_t i : order) {
        const tTeamSpec& team = *spec.fTeamSpecs[specOf[i]];
        if (!scenario.fTeams[i].fHuman && team.fTeamCountValue < 1) {
            continue;  // a computer team no player can take: its mission makes its ships
        }
        const std::string teamName = team.fTeamName.empty()
                                         ? "Team " + std::to_string(team.fTeamIndex)
                                         : std::string(team.fTeamName.mData(), team.fTeamName.mLength());
        std::int32_t total = 0;
        std::int32_t made = 0;
        for (const tShipStrength& entry : team.fStrength.fShips) {
            if (static_cast<std::size_t>(made) == kMaxDefaultShipsPerTeam) {
                break;
            }
            std::int32_t low = entry.fLowValue;
            std::int32_t high = entry.fHighValue;
            if (entry.fShipFlag) {
                low = 0;
                high = 0x7FFF;
                // Rounding down and up widens the window instead of narrowing it: a reference of
                // 150 with factors 0.75 and 1.25 gives 112.5 and 187.5, so values 112 to 188 fit.
                if (reference > 0.0 && !scenario.fTeams[i].fHuman) {
                    low = mValueBound(std::floor(entry.fLowFactor * reference));
                    high = mValueBound(std::ceil(entry.fHighFactor * reference));
                }
            }
            // An empty list must not reach the modulo, which would divide by zero. The nearest
            // design is taken instead, without a draw, so the entry still gets its ship.
            const auto fitting = nShipCatalogue::mFitting(entry.fLowClass, entry.fHighClass, low, high);
            const tShipDesign& design =
                fitting.empty() ? nShipCatalogue::mNearest(entry.fLowClass, entry.fHighClass, low, high)
                                : *fitting[random() % fitting.size()];
            tScenarioShip ship;
            ship.fTeam = team.fTeamIndex;
            ship.fDesign = design.fName;
            ship.fHullClass = design.fHullClass;
            ship.fValue = design.fValue;
            ship.fName = teamName + " " + std::to_string(++made);
            scenario.fShips.push_back(ship);
            total += design.fValue;
        }
        // Players bring their own ships where the team spec gives no strength entries.
        const std::int32_t brought = team.fStrength.fShips.empty() && spec.fNumber1 > 0
                                         ? std::min<std::int32_t>(spec.fNumber1, kMaxDefaultShipsPerTeam)
                                         : 0;
        const auto warships = nShipCatalogue::mFitting(3, 12, 0, 0x7FFF);
        for (std::int32_t k = 0; k < brought && !warships.empty(); ++k) {
            const tShipDesign& design = *warships[random() % warships.size()];
            tScenarioShip ship;
            ship.fTeam = team.fTeamIndex;
            ship.fDesign = design.fName;
            ship.fHullClass = design.fHullClass;
            ship.fValue = design.fValue;
            ship.fName = teamName + " " + std::to_string(++made);
            scenario.fShips.push_back(ship);
            total += design.fValue;
        }
        // Works because the human team comes first in order; the test on made avoids dividing by
        // zero. Ships of 80, 100 and 150 give 330 / 3 = 110.
        if (scenario.fTeams[i].fHuman && made > 0) {
            reference = static_cast<double>(total) / made;
        }
    }
}

}  // namespace nRandomBattle

// Three generators grow from one seed, so a draw for a leaving player or an action does not shift
// the ship events.
tRandomEvents::tRandomEvents(std::uint32_t seed, double from)
    : fRandom(seed ^ 0xBA771Eu), fLeaveRandom(seed ^ 0x1EA7Eu), fActionRandom(seed ^ 0xAC7105u)
{
    fNext = from + 10.0 + mNext(21);
    // Counted from zero and not from the given start time: a late start of the ship events does
    // not delay the players' actions.
    fNextAction = 5.0 + static_cast<double>(fActionRandom() % 16);
}

// The schedule moves on before the check for choices, so a call with nothing to do still clears
// the due time. Such a call takes one draw, the others two.
std::optional<std::size_t> tRandomEvents::mPickAction(std::size_t choices)
{
    fNextAction += 5.0 + static_cast<double>(fActionRandom() % 16);
    if (choices == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(fActionRandom() % choices);
}

tRandomEvent tRandomEvents::mPick(const std::vector<tRandomShip>& inPlay,
                                  const std::vector<std::int32_t>& teams,
                                  const std::vector<std::int32_t>& leavers, const tFights& fights)
{
    const double now = fNext;
    // The next time is counted from the scheduled time, not from when the call came, so a late
    // call does not make the schedule drift. It is set before any return, so even a kNone event
    // moves it on.
    fNext = now + 5.0 + mNext(26);
    tRandomEvent event;
    // The chance is drawn only when there are both leavers and ships; values 0, 1 and 2 of 100
    // make a player leave. That ends the event before a ship is drawn.
    if (!leavers.empty() && (inPlay.empty() || fLeaveRandom() % 100 < 3)) {
        event.fKind = tRandomEvent::eKind::kLeave;
        event.fTeam = leavers[fLeaveRandom() % leavers.size()];
        return event;
    }
    if (inPlay.empty()) {
        return event;
    }
    const tRandomShip& ship = inPlay[mNext(static_cast<std::uint32_t>(inPlay.size()))];
    event.fShip = ship.fHostID;
    // A team never fights itself, and an empty function object counts as no restriction.
    auto fightsOwner = [&](std::int32_t team) {
        return team != ship.fOwner && (!fights || fights(team, ship.fOwner));
    };
    std::vector<std::int32_t> others;
    for (std::int32_t team : teams) {
        if (fightsOwner(team)) {
            others.push_back(team);
        }
    }
    // Kept apart from others because a team can be listed without having a ship in play: it may
    // capture, but has nothing to attack with.
    std::vector<std::int32_t> attackers;
    for (const tRandomShip& other : inPlay) {
        if (fightsOwner(other.fOwner)) {
            attackers.push_back(other.fHostID);
        }
    }
    // The roll picks a band, and the redirects below must keep their order. A roll of 50 on an
    // undamaged ship becomes 0 (damage), and with no attackers that 0 then becomes 90 (a scan).
    // With the last test first, the damage would go through without an enemy.
    std::uint32_t roll = mNext(100);
    if (roll >= 80 && roll < 90 && others.empty()) {
        roll = 0;  // nobody to capture it: damage instead
    }
    if (roll >= 45 && roll < 70 && ship.fDamage <= 0.0f) {
        roll = 0;  // a ship not yet damaged is not destroyed at a stroke: damage instead
    }
    if (attackers.empty() && roll < 90) {
        roll = 90;  // no ship of another team in play to fight or flee: a scan instead
    }
    if (roll < 45) {
        event.fAttacker =
            attackers.empty() ? 0 : attackers[mNext(static_cast<std::uint32_t>(attackers.size()))];
        event.fDamageKind = static_cast<std::int32_t>(mNext(4));
        // Adds 10 to 40 points. A ship at 70 that draws 25 gets 70 + 35 = 105, held to 100, and
        // the event turns into kDestroy while keeping its attacker and damage kind.
        const float damage = ship.fDamage + static_cast<float>(10 + mNext(31));
        event.fDamage = damage < 100.0f ? damage : 100.0f;
        event.fKind = event.fDamage < 100.0f ? tRandomEvent::eKind::kDamage : tRandomEvent::eKind::kDestroy;
    } else if (roll < 70) {
        event.fKind = tRandomEvent::eKind::kDestroy;
    } else if (roll < 80) {
        event.fKind = tRandomEvent::eKind::kDisengage;
    } else if (roll < 90) {
        event.fKind = tRandomEvent::eKind::kCapture;
        // The list cannot be empty here, since the redirect above took captures without a
        // candidate out of this band; indexing an empty vector would be undefined.
        event.fTeam = others[mNext(static_cast<std::uint32_t>(others.size()))];
    } else {
        event.fKind = tRandomEvent::eKind::kScan;
        event.fFlag = static_cast<std::int32_t>(mNext(4));
    }
    return event;
}

}  // namespace nHost

// The default battle the host plays when no scenario is given: teams and host-supplied ships taken
// from the mission-spec record, and a seeded stream of ship events (damage, destruction,
// disengagement, capture, scans) at random times. The same seed gives the same battle.
#pragma once

#include "Scenario.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class tMissionSpec;

namespace nHost {

namespace nRandomBattle {

// Fills the scenario's teams and ships from the record:
// - one team per team spec whose count value is 1 or more, with the spec's team index; the first
//   playable spec becomes the one human team (and is taken whatever its count value), and without
//   a playable spec the first spec with a count value of 1 or more;
// - race: a seeded pick among the races 0 to 17 that both the team's and the mission's race mask
//   allow (either mask 0 allows all; none allowed: race 0); side: the team spec's side when it has
//   one, else the team's index;
// - one ship per strength entry (at most six a team), a catalogue design fitting the entry's hull
//   classes and values; a team spec without strength entries, in a mission whose players bring
//   their own ships (the record's most custom ships, fNumber1, above 0), gets that many warships
//   (hull classes 3 to 12, at most six) of any value, as players would bring. An entry given by value factors takes them relative to the mean value of
//   the human team's ships (the human team itself, and every team when there are no human ships,
//   takes any value). Ships are named after their team ("Player Team 2").
// With computerTeams, also a computer team for every spec no player can take (count value 0), with
// no ships of the host's: its mission makes them. With humanTeam, the spec of that team index (when
// there is one) is the human team instead of the first playable spec.
void mDefaultTeams(const tMissionSpec& spec, std::uint32_t seed, tScenario& scenario,
                   bool computerTeams = false, std::optional<std::int32_t> humanTeam = std::nullopt);

}  // namespace nRandomBattle

// A ship in play as the random events see it.
struct tRandomShip {
    std::int32_t fHostID = 0;
    std::int32_t fOwner = 0;
    float fDamage = 0.0f;  // percent
};

struct tRandomEvent {
    enum class eKind { kNone, kDamage, kDestroy, kDisengage, kCapture, kScan, kLeave };
    eKind fKind = eKind::kNone;
    std::int32_t fShip = 0;
    std::int32_t fAttacker = 0;  // damage: host identifier of a ship of another owner, 0 for none
    std::int32_t fDamageKind = 0;
    float fDamage = 0.0f;    // damage: the ship's damage percentage afterwards
    std::int32_t fTeam = 0;  // capture: the new owner; leave: the team whose player leaves
    std::int32_t fFlag = 0;  // scan: the scan flag
};

class tRandomEvents {
public:
    // The ship events begin `from` seconds into the battle (`events random from T`).
    explicit tRandomEvents(std::uint32_t seed, double from = 0.0);

    // When the next event is due (virtual seconds); the first one 10 to 30 s after `from`.
    double mNextTime() const { return fNext; }

    // The event due now, and the next one scheduled 5 to 30 s later. A ship in play is picked at
    // random, then what happens to it: 45% damage (10 to 40 points more; at 100 it is destroyed),
    // 25% destroyed (damage instead while the ship is undamaged), 10% disengaged, 10% captured by another of the teams that fights its owner
    // (damage when there is none), 10% a scan. While no ship of a team that fights its owner is in
    // play, the ship has nothing to fight or flee: whatever was drawn, the event is a scan. A team
    // fights every other unless `fights` (from, to) says it does not. Besides, the player of a
    // human team still without a result may leave (`leavers`): in 3% of the events, drawn from a
    // stream of its own, and whenever no ship is in play. kNone when nothing can happen.
    using tFights = std::function<bool(std::int32_t from, std::int32_t to)>;
    tRandomEvent mPick(const std::vector<tRandomShip>& inPlay, const std::vector<std::int32_t>& teams,
                       const std::vector<std::int32_t>& leavers, const tFights& fights = nullptr);

    // What a human team's player does, on a schedule of its own (first 5 to 20 s into the battle,
    // then every 5 to 20 s): one of `choices` things he can do now, its index, or none when there
    // is nothing to do; the next is scheduled.
    double mNextActionTime() const { return fNextAction; }
    std::optional<std::size_t> mPickAction(std::size_t choices);

private:
    std::uint32_t mNext(std::uint32_t count)
    {
        return count ? static_cast<std::uint32_t>(fRandom() % count) : 0;
    }

    std::mt19937 fRandom;
    std::mt19937 fLeaveRandom;    // whether a player leaves, apart from the ship events' stream
    std::mt19937 fActionRandom;  // the players' actions, apart from both
    double fNext = 0.0;
    double fNextAction = 0.0;
};

}  // namespace nHost

// tHailEntry: one entry of a team's hail menu: for one ship at one menu level, an option, the reply
// text or texts its choice shows to the team, and the level the ship's menu moves to afterwards.
#pragma once

#include <cstdint>

struct tHailEntry {
    void mInit(std::int32_t nextLevel, std::int32_t team, std::int32_t ship, std::int32_t option,
               std::int32_t reply, std::int32_t secondReply, std::int32_t displayParameter)
    {
        fTeam = team;
        fShip = ship;
        fOption = option;
        fReply = reply;
        fSecondReply = secondReply;
        fNextLevel = nextLevel;
        fDisplayParameter = displayParameter;
    }

    std::int32_t fTeam = -1;             // the team whose menu holds the entry; its player sees the reply
    std::int32_t fShip = 0;              // host identifier of the ship the option is offered for
    std::int32_t fOption = 0;            // option code, also the index of the mission text labelling it
    std::int32_t fReply = -1;            // mission text shown on the choice; -1: none
    std::int32_t fSecondReply = -1;      // -1: always fReply; else the host's random pick between the two
    std::int32_t fNextLevel = -1;        // the ship's menu level afterwards; negative: stay
    std::int32_t fDisplayParameter = 0;  // passed to ShowText with the reply
};

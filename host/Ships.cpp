// tShips: the host's ship table.
#include "Ships.h"

namespace nHost {

// Keeps ships in a map ordered by host identifier, where callers look them up and change them in
// place. mAdd finds a free identifier and leaves the record to mAddWithID, which accepts a
// positive, unused one; the counter starts at 101 and the loop steps over identifiers that callers
// chose themselves. If 101 is taken, the new ship gets 102 and the counter moves on to 103.
tHostShip& tShips::mAdd(std::int32_t team, std::int32_t scriptID, std::int32_t classID,
                        std::int32_t hullClass, std::int32_t value, const std::string& name)
{
    while (fShips.count(fNextHostID)) {
        ++fNextHostID;
    }
    return *mAddWithID(fNextHostID++, team, scriptID, classID, hullClass, value, name);
}

tHostShip* tShips::mAddWithID(std::int32_t hostID, std::int32_t team, std::int32_t scriptID,
                              std::int32_t classID, std::int32_t hullClass, std::int32_t value,
                              const std::string& name)
{
    if (hostID <= 0 || fShips.count(hostID)) {
        return nullptr;
    }
    tHostShip ship;
    ship.fHostID = hostID;
    ship.fTeam = team;
    ship.fOwner = team;
    ship.fScriptID = scriptID;
    ship.fClassID = classID;
    ship.fHullClass = hullClass;
    ship.fValue = value;
    ship.fName = name;
    // Map elements keep their address when others are added, so the pointer holds until mForgetAll
    // clears the map.
    return &(fShips[hostID] = ship);
}

tHostShip* tShips::mFind(std::int32_t hostID)
{
    const auto found = fShips.find(hostID);
    return found == fShips.end() ? nullptr : &found->second;
}

const tHostShip* tShips::mFind(std::int32_t hostID) const
{
    const auto found = fShips.find(hostID);
    return found == fShips.end() ? nullptr : &found->second;
}

std::vector<std::int32_t> tShips::mOfTeam(std::int32_t team) const
{
    std::vector<std::int32_t> ids;
    for (const auto& item : fShips) {
        // Compares the creating team, not fOwner, so a captured ship stays in its first team's
        // list, as does a destroyed one.
        if (item.second.fTeam == team) {
            ids.push_back(item.first);
        }
    }
    return ids;
}

void tShips::mSetEventMask(std::int32_t hostID, std::int32_t mask)
{
    if (tHostShip* ship = mFind(hostID)) {
        ship->fEventMask = mask;
    }
}

bool tShips::mIsSubscribed(std::int32_t hostID, std::int32_t code) const
{
    const auto found = fShips.find(hostID);
    // One shared bit is enough: mask 6 and code 2 give 2, which counts as subscribed. An unknown
    // ship counts as not subscribed.
    return found != fShips.end() && (found->second.fEventMask & code) != 0;
}

void tShips::mSetName(std::int32_t hostID, const std::string& name)
{
    if (tHostShip* ship = mFind(hostID)) {
        ship->fName = name;
    }
}

}  // namespace nHost

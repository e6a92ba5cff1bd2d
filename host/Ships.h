// tShips: the host's view of every ship it created (identifiers, team and owner, class, value, name,
// what became of it, the event subscription the plug-in last sent). Host identifiers start at 101
// and are never 0 or -1.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nHost {

struct tHostShip {
    std::int32_t fHostID = 0;
    std::int32_t fTeam = 0;   // the team that had it created
    std::int32_t fOwner = 0;  // the team that owns it now (changes on a capture)
    std::int32_t fScriptID = -1;
    std::int32_t fClassID = -2;  // the script-side class the request named
    std::int32_t fHullClass = 0;
    std::int32_t fValue = 0;
    std::string fName;
    std::int32_t fEventMask = 0;
    bool fConfirmed = false;  // interface operation 5 has told the plug-in about it
    bool fDestroyed = false;
    bool fDisengaged = false;
    bool fRemoved = false;  // the plug-in had it taken out of play

    // Still fighting: neither destroyed, disengaged nor taken out of play.
    bool mIsActive() const { return !fDestroyed && !fDisengaged && !fRemoved; }
};

class tShips {
public:
    // A new ship with the next free host identifier.
    tHostShip& mAdd(std::int32_t team, std::int32_t scriptID, std::int32_t classID, std::int32_t hullClass,
                    std::int32_t value, const std::string& name);
    // A ship under a host identifier the caller chose (a positive one not yet taken); none otherwise.
    tHostShip* mAddWithID(std::int32_t hostID, std::int32_t team, std::int32_t scriptID, std::int32_t classID,
                          std::int32_t hullClass, std::int32_t value, const std::string& name);
    tHostShip* mFind(std::int32_t hostID);
    const tHostShip* mFind(std::int32_t hostID) const;
    // The host identifiers of the ships a team had created, in ascending order.
    std::vector<std::int32_t> mOfTeam(std::int32_t team) const;
    const std::map<std::int32_t, tHostShip>& mAll() const { return fShips; }

    // The subscription the plug-in last sent for a ship.
    void mSetEventMask(std::int32_t hostID, std::int32_t mask);
    // True while the ship's subscription holds the event's bit.
    bool mIsSubscribed(std::int32_t hostID, std::int32_t code) const;
    void mSetName(std::int32_t hostID, const std::string& name);
    // The last battle's ships leave the host's view; identifiers go on counting from where they
    // were, so that no ship of the next battle takes an old one's.
    void mForgetAll() { fShips.clear(); }

private:
    std::int32_t fNextHostID = 101;
    std::map<std::int32_t, tHostShip> fShips;
};

}  // namespace nHost

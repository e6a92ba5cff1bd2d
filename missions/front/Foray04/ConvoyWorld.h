// tWorldConditions of the convoy raid: the mission-wide counts of one battle (teams alive on each
// side, freighters created, escaped and destroyed, Q-ships, whether a human raider has a ship, the
// freighter team's type roll) and the recount that ends the battle. The mission holds it, so every
// battle of a load starts with a new one. Team slots: 0 the escort, 1 to 3 the raiders, 4 the
// freighters, 5 the Q-ships.
#pragma once

#include <cstdint>

constexpr std::int32_t kEscortTeam = 0;
constexpr std::int32_t kFirstRaiderTeam = 1;
constexpr std::int32_t kLastRaiderTeam = 3;
constexpr std::int32_t kFreighterTeam = 4;
constexpr std::int32_t kQShipTeam = 5;
constexpr std::int32_t kConvoyTeamSlots = 6;

constexpr bool IsRaiderTeam(std::int32_t team)
{
    return team >= kFirstRaiderTeam && team <= kLastRaiderTeam;
}

class tWorldConditions {
public:
    virtual ~tWorldConditions() = default;

    virtual void mAddAttackTeam();
    virtual void mAddDefendTeam();
    virtual void mRemoveAttackTeam();
    virtual void mRemoveDefendTeam();
    // Counts the teams with ships in play and, once the battle is over, ends teams 0 to 5: with two
    // or more freighters lost the raid has succeeded (the escort 4096, every other team 8), else it
    // has failed (the escort 8, every other team 4096). Nothing without a roster.
    virtual void mRecount();
    virtual std::int32_t mGetAttackTeamsAlive() const { return fAttackTeamsAlive; }
    virtual std::int32_t mGetDefendTeamsAlive() const { return fDefendTeamsAlive; }
    // One freighter ship object more: each freighter counts itself when it is made, so a request
    // the host refuses counts nothing.
    virtual void mAddFreighter();
    virtual void mRemoveFreighter();
    virtual void mFreighterEscaped();
    virtual void mFreighterDestroyed();
    virtual std::int32_t mGetFreightersDestroyed() const { return fFreightersDestroyed; }
    virtual std::int32_t mGetFreightersEscaped() const { return fFreightersEscaped; }
    virtual std::int32_t mGetFreightersCreated() const { return fFreightersCreated; }
    virtual std::int32_t mGetQShipsPlanned() const { return fQShipsPlanned; }
    virtual void mSetQShips(std::int32_t count);
    virtual void mRemoveQShip();
    virtual void mSetTypeRoll(std::int32_t roll) { fTypeRoll = roll; }
    virtual std::int32_t mGetTypeRoll() const { return fTypeRoll; }
    virtual bool mIsHumanRaider() const { return fHumanRaider != 0; }
    virtual void mSetHumanRaider() { fHumanRaider = 1; }

    // Freighters lost: while a raiding team is alive every freighter not escaped (one still in play
    // counts as lost), afterwards the freighters destroyed.
    std::int32_t mFreightersLost() const;
    std::int32_t mGetAttackTeamsCreated() const { return fAttackTeamsCreated; }
    std::int32_t mGetDefendTeamsCreated() const { return fDefendTeamsCreated; }

private:
    std::int32_t fAttackTeamsAlive = 0;
    std::int32_t fDefendTeamsAlive = 0;
    std::int32_t fAttackTeamsCreated = 0;
    std::int32_t fDefendTeamsCreated = 0;
    std::int32_t fTeamSlotCount = kConvoyTeamSlots;
    std::int32_t fFreightersCreated = 0;
    std::int32_t fFreightersAlive = 0;
    std::int32_t fFreightersEscaped = 0;
    std::int32_t fFreightersDestroyed = 0;
    std::int32_t fQShipsPlanned = 0;
    std::int32_t fQShipsAlive = 0;
    std::uint8_t fHumanRaider = 0;
    std::int32_t fTypeRoll = 0;
};

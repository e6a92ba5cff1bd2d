// Arena08, the two-player film duel in the Korvella nebula: the film-duel classes whole, with this
// mission's description, catalogue and relations.
#pragma once

#include "FilmDuelClasses.h"

class tArena08 final : public nFilmDuel::tDuelMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    // G 16 (the Aurelis), R 14 (the Steadfast).
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};

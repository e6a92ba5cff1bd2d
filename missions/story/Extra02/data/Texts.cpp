// Extra02's text table: 48 texts for the spec, the briefing and log, the debriefs, the hail menus
// and their dialogues, the level words, the design keys of the named ships, the science remarks
// and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and an empty text, the spec's two texts
    "Extra02",
    "",
    // 2: title
    "Bonus Pirate 1",
    // 3: briefing, with the legend of the ship colours
    "Another Share Of The Take\n"
    "\n"
    "Years ago we kept the Ulvan homeworld safe, and in return the Ulvan pay us a share of the "
    "planet's revenues. The payments have stopped. Return to Sigma Ulvia and collect what is "
    "owed.\n"
    "\n"
    "Green ship: your ship\n"
    "Blue planet: the Ulvan homeworld\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tWe are entering the Sigma Ulvia system. The science officer reminds me of the terms: the "
    "Ulvan keep their revenue agreement with us as long as we keep them safe. It is time they "
    "paid their share.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Perfect. The gangsters are finished and the ZDB takes it from here. Our share will follow.\n\n",
    "Not bad, [PLAYER_RANK], but the gangsters escaped. They will be back.\n\n",
    "Next time, save your friends. One of the ZDB ships was lost.\n\n",
    "Both ZDB ships were lost. There is no one left on the planet to pay us.\n\n",
    "You lost your prized vessel to a band of gangsters. Get out of my sight.\n\n",
    // 10 to 13: hail labels
    "Hail",
    "Hail",
    "Hail",
    "Offer Help",
    // 14 to 17: the dialogues of the hails
    "Ulvan Government: Things have changed, Velmari. We no longer need your protection, and we "
    "no longer pay for it.\n"
    "Gangster: Hah! Who let you into our system? Surrender your ship, or we will take it from "
    "you piece by piece.\n\n",
    "ZDB Captain: Gangster ship, this is the ZDB. Give up now.\n"
    "Gangster: The police! We are out of here!\n\n",
    "ZDB Captain: We are the government of this planet now. The old agreements are void, and we "
    "will not pay you a single credit.\n\n",
    "ZDB Captain: Your help would be welcome after all. The gangster bosses Tavoni and Quorlix "
    "still run their rackets here, and a pirate cartel stands behind them. Fight them with us.\n\n",
    // 18 to 23: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 24 to 26: design keys of the player ship (one only) and 27: the planet's
    "V-CAI",
    "",
    "",
    "PL5",
    // 28 to 30: science remarks on the planet, the gangsters and the ZDB
    "Science Officer: The Ulvan have developed much since our last visit, though they still burn "
    "primitive fossil fuels.\n\n",
    "Science Officer: This is the problem we must deal with.\n\n",
    "Science Officer: Our friends. The ZDB.\n\n",
    // 31 to 34: reports on the gangster ship
    "Weapons Officer: Gangster ship neutralized.\n\n",
    "Weapons Officer: Gangster ship destroyed.\n\n",
    "Weapons Officer: Gangster ship captured.\n\n",
    "Weapons Officer: Gangster ship disengaged.\n\n",
    // 35 to 39: reports on the ZDB ships
    "Weapons Officer: ZDB ship neutralized.\n\n",
    "Weapons Officer: ZDB ship destroyed.\n\n",
    "Weapons Officer: ZDB ship captured.\n\n",
    "Weapons Officer: ZDB ship disengaged.\n\n",
    "Weapons Officer: All ZDB ships neutralized.\n\n",
    // 40 to 43: reports on the planet
    "Weapons Officer: Ulvan planet neutralized.\n\n",
    "Weapons Officer: Ulvan planet destroyed.\n\n",
    "Weapons Officer: Ulvan planet captured.\n\n",
    "Weapons Officer: Ulvan planet disengaged.\n\n",
    // 44 to 47: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 48, "Extra02 has 48 texts");

MISSION_DATA_END

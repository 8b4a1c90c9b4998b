#pragma once

#include <string>

#include "bot/Outfitter.h"
#include "bot/Traveller.h"

namespace rudi::bot {

/// Combs levels for what the story passes by. It never rests or trains, so it needs a party that cannot lose.
class Sweeper {
public:
    explicit Sweeper(Player& player) : player_(player) {}

    /// Opens the chests of the level that the party is in, as far as no boss or door bars the way.
    void lootLevel();
    /// Calls at every floor that can be reached from the world map, and ends on the map. It opens the chests, takes the
    /// finds, hears the talks, fights the bosses, sees the quest givers and has every weapon forged.
    void sweepWorld();
    /// Fights weak monsters until each battle counter that a quest asks for is high enough.
    void raiseCounters();

private:
    void sweepLevel(const std::string& level);
    /// False if something bars the way for now.
    bool goTo(std::string_view level, int floor);
    /// Each does one thing on the present floor, if there is one to do.
    bool openChest();
    bool takeBox();
    bool fightBoss();
    bool seeQuestGiver();
    bool seeSmith();
    bool useIfReachable(const std::string& thing);
    void fightMonster();

    Player& player_;
    Onlooker onlooker_{player_};
    Traveller traveller_{player_, onlooker_};
    Outfitter outfitter_{player_, onlooker_};
    bool thorough_ = false;  ///< false: chests only
    int movesLeft_ = 0;
    int talksLeft_ = 0;
};

}  // namespace rudi::bot

#pragma once

#include <string>
#include <vector>

#include "bot/Onlooker.h"

namespace rudi::bot {

/// The game would not write its own state when asked to save.
class NotSaved : public Stuck {
public:
    using Stuck::Stuck;
};

/// Works the status menu, the party selection, the shop and the smithy.
class Outfitter {
public:
    Outfitter(Player& player, Onlooker& onlooker) : player_(player), onlooker_(onlooker) {}

    /// Learns, slots, changes jobs and equips as far as that helps now.
    void outfit();
    /// Saves in the first slot and gives the text of the save. Throws `NotSaved` if the notice says otherwise.
    std::string save();
    /// On the world map.
    void chooseParty(const std::array<const char*, kFighterCount>& buttons);
    /// Each with its screen open, which it leaves.
    void shop();
    void forge();
    /// Has every weapon raised as far as it goes. Throws `Stuck` if the purse runs out.
    void forgeAll();

private:
    void openMenu();
    void closeMenu();
    void learn(const CharacterClass& hero);
    void takeJob(const CharacterClass& hero, const JobClass& job);
    void slotSkills(const CharacterClass& hero);
    template <class Item>
    void wearBest(const CharacterClass& hero, std::string_view slot, const Item& worn, const std::vector<Item*>& spare);
    void raise(const EquipClass& weapon);
    void pickFromList(std::string_view card, std::string_view nextPage);

    Player& player_;
    Onlooker& onlooker_;
};

}  // namespace rudi::bot

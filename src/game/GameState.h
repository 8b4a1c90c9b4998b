#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Catalogue.h"
#include "records/Character/Party.h"
#include "records/GeneralClasses/StatClass.h"
#include "screens/Quest/QuestClass.h"

namespace rudi {

inline constexpr unsigned kLastChapter = 23;

/// The progress of a game. No screen reaches it: the hub hands out copies and takes back what a screen may change.
/// The party's place is the field's to keep. It is blank until a new game or a load fills it, once.
struct GameState {
    Catalogue catalogue;  ///< holds the weapons' levels, the books' progress and which jobs are open
    Party party{catalogue};
    StatClass groupStats;

    unsigned gameChapter = 0;
    std::uint32_t money = 0;
    std::uint32_t quicksilver = 0;
    Materials matsArray{};

    // Battle commands.
    bool magicActive = false;
    bool skillsActive = false;
    bool chargeActive = false;

    // Secret places on the world map.
    bool octowhaleUnlock = false;
    bool superGrottoUnlock = false;

    // Owned, and worn by nobody.
    std::vector<EquipClass*> weaponArray;
    std::vector<EquipClass*> accessoryArray;
    std::vector<BookClass*> bookArray;

    std::vector<std::string> keyArray;
    std::vector<std::string> questItemList;
    std::vector<QuestStatus> questStatusArray;  ///< by quest number
    std::vector<std::string> masterDefeatedBossList;
    std::vector<std::string> acquiredStoryArray;                   ///< floors whose story box has run
    std::vector<std::string> acquiredSpecialArray;                 ///< floors whose special box has been taken
    std::vector<bool> treasureCheckList = std::vector<bool>(120);  ///< by chest id: opened

    // Nothing acts on these, but every save has them.
    std::vector<std::string> questItemMCList;
    std::vector<std::string> seenCutsceneList;
    std::vector<std::string> acquiredTreasureList;
    bool mountainPeakUnlock = false;

    /// All seven, joined or not.
    void healParty() {
        for (CharacterClass& member : party.charRoster) member.heal();
    }
};

}  // namespace rudi

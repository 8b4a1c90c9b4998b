#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/Book/BookClass.h"
#include "records/Character/Party.h"
#include "records/Equip/EquipClass.h"
#include "records/MapLevel/MapLevelClass.h"
#include "screens/Quest/QuestClass.h"
#include "stage/Geometry.h"

namespace rudi {

/// What the field asks of the hub.
enum class GameMapStatus {
    none,
    // The visit is over.
    statusMenu,
    combatActivate,
    gameMapExit,
    vendorActivate,
    blacksmithActivate,
    cutsceneGo,
    // The visit goes on.
    nurseHeal,
    undertakerGo,
    saveScreenGo,
};

/// A place at which the world map or the story puts the party down. The field takes it for an arrival on its floor,
/// as it takes those of the stairs.
struct Landing {
    std::string_view levelName;
    int floor = 0;
    Point place;              ///< a point of the floor
    bool byWorldMap = false;  ///< the world map's, which only a party that can reach the world map comes by
};

/// The field's copy of the party's progress: the hub writes it before a visit and takes it back afterwards.
struct FieldProgress {
    unsigned gameChapter = 0;
    std::uint32_t gameMapMoney = 0;
    std::uint32_t gameMapQuicksilver = 0;

    // Owned, and worn by nobody.
    std::vector<EquipClass*> gameMapWeaponList;
    std::vector<EquipClass*> gameMapAccessoryList;
    std::vector<BookClass*> gameMapBookList;

    std::vector<std::string> gameMapKeyArray;
    std::vector<std::string> acquiredStoryArray;    ///< floors whose story box has run
    std::vector<std::string> acquiredSpecialArray;  ///< floors whose special box has been taken
    std::vector<std::string> questItemMCList;       ///< icon names of things found; only saves keep them
    std::vector<bool> treasureCheckList;            ///< by chest id: opened

    // Battle commands.
    bool magicActive = false;
    bool skillsActive = false;
    bool chargeActive = false;

    // The jobs that quests teach.
    bool ancientActive = false;
    bool animalgusActive = false;
    bool wraithKnightActive = false;
    bool banditoActive = false;

    // Places that story boxes mark on the world map.
    bool octowhaleUnlock = false;
    bool superGrottoUnlock = false;

    void gain(EquipClass& item) { (item.isWeapon() ? gameMapWeaponList : gameMapAccessoryList).push_back(&item); }
};

/// Everything that passes between the hub and the field.
struct FieldState {
    explicit FieldState(const ClipLibrary& library) : QuestMasterController(library) {}

    GameMapStatus gameMapStatus = GameMapStatus::none;
    /// Set as the party nears a way out of the level, so that the hub has the world map made ready; the hub resets it.
    bool wayOutNear = false;

    // Written by the hub and taken back.
    FieldProgress progress;
    QuestClass QuestMasterController;
    std::uint32_t gameMapSP = 0;  ///< skill points that quests have paid; the hub hands them out and empties it

    // Written by the hub.
    std::array<std::string, kFighterCount> mapChar;       ///< walk clips by party slot; the first walks the field
    std::array<std::string, kFighterCount> charPortrait;  ///< portrait clips by party slot
    std::vector<std::string> gameMapBossKillList;
    std::span<EquipClass> gameMapAllEquipArray;  ///< the catalogue's own list
    std::span<BookClass> allBookArray;           ///< likewise
    std::vector<Landing> landings;               ///< every level's that the story has opened
    double masterVolume = 0.1;
    double ultraMasterVolume = 1;  ///< 0 mutes

    // What the loader builds. Positions are the floor clip's, not points of the floor: see `underWalker`.
    // The field notes the present one at stairs, fights, the status button and the save keeper.
    std::string currentLevelName;
    int currentFloor = 0;
    double mapStartingX = 0;
    double mapStartingY = 0;

    // Where a lost battle leads; the checkpoint keeper moves it.
    int deathFloor = 0;
    double deathStartingX = 0;
    double deathStartingY = 0;

    // The floor that the party is on.
    MapLevelClass currentLevel;
    std::string currentFloorName;
    std::string combatMap;  ///< class name of the battle background
    bool jobChangeActive = false;

    // The battle asked for.
    unsigned gameMapFightID = 0;
    bool bossFight = false;
    std::string currentBossName;
    bool cutsceneAvailable = false;
};

}  // namespace rudi

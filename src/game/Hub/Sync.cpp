/*
 * Copies the game state out to the screens and collects what they changed. updateToAllCorners
 * fills six screens in one go, and each updateSelfFrom function takes back the part that its
 * screen may alter. The field's exchange runs through one list of pairs, pairWithField, used in
 * both directions. A push overwrites what a screen holds, so a screen's changes have to be
 * collected before the next push, or they are lost.
 */
#include "game/Hub/Sync.h"

#include "game/FieldPlace.h"
#include "game/Hub/Milestones.h"
#include "game/Hub/Rewards.h"
#include "records/GeneralClasses/Span.h"

namespace rudi {
namespace {

/// Calls `carry(ours, theirs)` for all that goes to the field and comes back from it.
void pairWithField(GameState& state, GameMapClass& field, auto carry) {
    // A pair added here travels both ways at once. Something the field must not send back belongs
    // in pushToField instead.
    FieldProgress& progress = field.progress;
    carry(state.gameChapter, progress.gameChapter);
    carry(state.money, progress.gameMapMoney);
    carry(state.quicksilver, progress.gameMapQuicksilver);
    carry(state.weaponArray, progress.gameMapWeaponList);
    carry(state.accessoryArray, progress.gameMapAccessoryList);
    carry(state.bookArray, progress.gameMapBookList);
    carry(state.keyArray, progress.gameMapKeyArray);
    carry(state.acquiredStoryArray, progress.acquiredStoryArray);
    carry(state.acquiredSpecialArray, progress.acquiredSpecialArray);
    carry(state.questItemMCList, progress.questItemMCList);
    carry(state.treasureCheckList, progress.treasureCheckList);
    carry(state.magicActive, progress.magicActive);
    carry(state.skillsActive, progress.skillsActive);
    carry(state.chargeActive, progress.chargeActive);
    // The availability of these four jobs comes back from the field; other jobs are not carried by
    // this list.
    carry(state.catalogue.job("Ancient").jobAvailable, progress.ancientActive);
    carry(state.catalogue.job("Animalgus").jobAvailable, progress.animalgusActive);
    carry(state.catalogue.job("WraithKnight").jobAvailable, progress.wraithKnightActive);
    carry(state.catalogue.job("Bandito").jobAvailable, progress.banditoActive);
    carry(state.octowhaleUnlock, progress.octowhaleUnlock);
    carry(state.superGrottoUnlock, progress.superGrottoUnlock);
    carry(state.questStatusArray, field.QuestMasterController.QuestStatusArray);
    carry(state.questItemList, field.QuestMasterController.masterQuestItemList);
}

void pushToField(GameState& state, GameMapClass& field) {
    pairWithField(state, field, [](const auto& ours, auto& theirs) { theirs = ours; });
    const auto fighters = state.party.fighters();
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        // An empty slot is skipped, so the field keeps whatever figure and portrait it had there.
        if (!fighters[slot]) continue;
        field.mapChar[slot] = fighters[slot]->mapAnims;
        field.charPortrait[slot] = fighters[slot]->charPortrait;
    }
    // From here on the traffic is one way: updateSelfFromGameMap reads none of these back.
    field.gameMapAllEquipArray = state.catalogue.allEquipArray;
    field.allBookArray = state.catalogue.allBookArray;
    field.landings = openLandings(state);
    field.gameMapBossKillList = state.masterDefeatedBossList;
    field.QuestMasterController.masterDefeatedBossList = state.masterDefeatedBossList;
    field.QuestMasterController.questStats = state.groupStats.statArray;
}

void pushToWorldMap(const GameState& state, WorldMapClass& worldMap) {
    worldMap.chapter = state.gameChapter;
    worldMap.octowhaleRevengeUnlocked = state.octowhaleUnlock;
    worldMap.superGrottoUnlocked = state.superGrottoUnlock;
}

void pushToStatusMenu(GameState& state, StatusMenuClass& menu) {
    menu.menuRoster = state.party.charRoster;
    menu.menuJobs = state.catalogue.allJobArray;
    // These three are addresses of the state's own lists, so a change made through them needs no
    // collecting. Money, by contrast, is a number that updateSelfFromStatus does not read back.
    menu.menuWeaponArray = &state.weaponArray;
    menu.menuAccArray = &state.accessoryArray;
    menu.menuBookArray = &state.bookArray;
    menu.statusMenuMoney = state.money;
    menu.statusMenuQuicksilver = state.quicksilver;
    menu.matsList = state.matsArray;
    menu.statusMenuStatsArray = state.groupStats.statArray;
    menu.magicActive = state.magicActive;
    menu.skillsActive = state.skillsActive;
    menu.questItemList = state.questItemList;
    menu.keyArray = state.keyArray;
    menu.StatusMenuItemListSetter();
}

void pushToMagicLibrary(GameState& state, MagicLibraryClass& library) {
    // This only switches books on. A book that is not in the state's list keeps its flag, which
    // for a member's own book follows whether the member has joined.
    for (BookClass* book : state.bookArray) book->bookAvailable = true;
    library.books = state.catalogue.allBookArray;
}

void pushToVendor(GameState& state, VendorClass& vendor, const std::string& levelName) {
    vendor.allEquipArray = state.catalogue.allEquipArray;
    vendor.currentLevelName = levelName;
    vendor.currentMoney = state.money;
    vendor.quicksilver = state.quicksilver;
    vendor.matsArray = state.matsArray;
    // accArray is what comes back in updateSelfFromVendor, while accCheckArray also counts what
    // the roster wears, joined or not. With 3 accessories in the bag and 14 worn, the first holds
    // 3 and the second 17. Assigning both afresh keeps worn pieces from piling up over repeated
    // pushes.
    vendor.accArray = vendor.accCheckArray = state.accessoryArray;
    for (const CharacterClass& member : state.party.charRoster) {
        for (EquipClass* worn : member.acc) vendor.accCheckArray.push_back(worn);
    }
}

void pushToBlacksmith(const GameState& state, BlacksmithClass& blacksmith) {
    blacksmith.money = state.money;
    blacksmith.quicksilver = state.quicksilver;
    blacksmith.weaponArray = state.weaponArray;
    for (const CharacterClass& member : state.party.charRoster) {
        // Wielded weapons of all who have joined are added, benched members included.
        // updateSelfFromBlacksmith takes no weapon list back, so they do not end up among the
        // state's spare weapons.
        if (member.charAvailable) blacksmith.weaponArray.push_back(member.charWeapon);
    }
}

}  // namespace

void updateToAllCorners(GameState& state, Screens& screens) {
    pushToField(state, screens.gameMap);
    pushToWorldMap(state, screens.worldMap);
    pushToStatusMenu(state, screens.statusMenu);
    pushToMagicLibrary(state, screens.magicLibrary);
    pushToVendor(state, screens.vendor, screens.gameMap.currentLevelName);
    pushToBlacksmith(state, screens.blacksmith);
}

void updateToCombat(GameState& state, GameMapClass& field, CombatClass& combat) {
    combat.skillsActive = state.skillsActive;
    combat.magicActive = state.magicActive;
    combat.chargeActive = state.chargeActive;
    combat.takeMonstersFrom(field.currentLevel);
    combat.currentCombatMap = field.combatMap;
    // The battle gets the party's own fighters as pointers, so what it does to them is done to the
    // roster.
    combat.Character = state.party.fighters();
}

void nullOutCombat(CombatClass& combat) {
    combat.Character = {};
}

void updateSelfFromGameMap(GameState& state, GameMapClass& field) {
    pairWithField(state, field, [](auto& ours, const auto& theirs) { ours = theirs; });
    for (CharacterClass& member : state.party.charRoster) {
        // Every joined member gets the full sum, not a share: 50 points give 50 to each.
        if (member.charAvailable) kCounts.add(member.currentSP, field.gameMapSP);
    }
    // Without the reset, the next call would pay the same points again.
    field.gameMapSP = 0;
}

void updateSelfFromStatus(Screens& screens) {
    screens.setQuickMode(screens.statusMenu.quickMode);
}

// Replaces the state's values outright, so the vendor must have been filled by pushToVendor before
// it is read.
void updateSelfFromVendor(GameState& state, const VendorClass& vendor) {
    state.accessoryArray = vendor.accArray;
    state.money = vendor.currentMoney;
    state.quicksilver = vendor.quicksilver;
    state.matsArray = vendor.matsArray;
}

void updateSelfFromBlacksmith(GameState& state, BlacksmithClass& blacksmith) {
    // Tokens are appended, since the blacksmith is never given the quest item list; its money and
    // quicksilver replace the state's.
    for (std::string& token : blacksmith.takeReadyTokens()) state.questItemList.push_back(std::move(token));
    state.money = blacksmith.money;
    state.quicksilver = blacksmith.quicksilver;
}

void updateSelfFromCombat(GameState& state, const CombatClass& combat) {
    // The battle itself serves as the record of rewards.
    grantRewards(state, combat);
    countBattle(state.groupStats, combat.fightStats, true);
}

}  // namespace rudi

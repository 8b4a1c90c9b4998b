/*
 * Answers the screens' requests by a ranked list, then carries the game on through a few shared
 * steps. The usual path is to pull a finished screen's changes into `state_`, push `state_` out to
 * the screens and start the next one; a push made before the pull would hand out stale values. Two
 * notes outlive a single request: `lastKnown_` tells where the status menu was opened, and the
 * field's `bossFight` flag tells `winBattle` whether a boss has fallen.
 */
#include "game/Hub/Hub.h"

#include <utility>

#include "game/Hub/Rewards.h"
#include "game/Hub/StoryOutcomes.h"
#include "game/Hub/Sync.h"
#include "screens/Cutscene/CutsceneTable.h"
#include "screens/GameMap/StoryLandings.h"
#include "screens/GameMap/Walking.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

/// From this chapter on, jobs can be changed on the world map.
constexpr unsigned kJobChangeChapter = 3;
// Set again on the way back from indoors, where the theme plays on at half of this.
constexpr double kFieldMusic = 0.1;
constexpr double kIndoorMusic = 0.05;  ///< the level's theme under the menu, the shop and the smithy

/// Says whether `request` is being made, and if so resets it, so that it is served once.
template <typename Status>
bool take(Status& status, Status request) {
    // A status with another value is left alone, so that its own row can still find it.
    if (status != request) return false;
    status = Status::none;
    return true;
}

// The old value is returned and false stored: a raised flag gives true once, then false until it
// is raised again.
bool take(bool& request) {
    return std::exchange(request, false);
}

}  // namespace

// `field_` is another name for `screens.gameMap`, not a copy. The hub keeps only references to its
// arguments, so they must outlive it.
Hub::Hub(Stage& stage, Clip& display, GameState& state, Screens& screens, SlotScreens& slotScreens)
    : stage_(stage),
      display_(display),
      state_(state),
      screens_(screens),
      field_(screens.gameMap),
      slotScreens_(slotScreens) {}

// The order of the rows is their priority. The first match returns, and requests further down stay
// raised for a later tick: if a menu save and a won battle were both pending, the save screen
// would open first and the win would be served on the next call.
void Hub::hubMasterController() {
    Screens& s = screens_;
    WorldMapStatus& map = s.worldMap.worldMapStatus;
    GameMapStatus& field = s.gameMap.gameMapStatus;
    // This does not return, so a request from the rows below can still be served in the same tick.
    if (take(s.gameMap.wayOutNear)) stage_.foresee(s.worldMap.shownMap());
    // clang-format off
    if (take(map, WorldMapStatus::statusMenu))                                 return openMenuFromWorldMap();
    if (take(s.statusMenu.statusMenuSave))                                     return openSaveScreen(lastKnown_);
    if (take(map, WorldMapStatus::partySelect))                                return s.partySelect.PartySelectGo();
    if (take(s.partySelect.partySelectStatus, PartySelectStatus::set))         return takeChosenParty();
    if (take(map, WorldMapStatus::levelStart))                                 return startLevel();
    if (take(s.statusMenu.statusMenuGoToLibrary))                              return s.magicLibrary.MagicLibraryGo();
    if (take(s.statusMenu.statusMenuEnd))                                      return closeMenu();
    // `lastKnown_` is not touched by the trip to the library, so closing the menu afterwards still
    // leads back to where it was opened.
    if (take(s.magicLibrary.magicLibraryStatus, MagicLibraryStatus::done))     return s.statusMenu.StatusMenuGo();
    if (take(field, GameMapStatus::statusMenu))                                return openMenuFromField();
    if (take(field, GameMapStatus::nurseHeal))                                 return state_.healParty();
    if (take(field, GameMapStatus::undertakerGo))                              return refillCharge();
    if (take(field, GameMapStatus::gameMapExit))                               return leaveLevel();
    if (take(field, GameMapStatus::combatActivate))                            return startFieldBattle();
    if (take(field, GameMapStatus::vendorActivate))                            return openShop();
    if (take(field, GameMapStatus::cutsceneGo))                                return playFloorCutscene();
    if (take(field, GameMapStatus::blacksmithActivate))                        return openSmithy();
    if (take(field, GameMapStatus::saveScreenGo))                              return saveAtKeeper();
    if (take(s.vendor.vendorStatus, VendorStatus::vendorDone))                 return closeShop();
    if (take(s.blacksmith.blacksmithStatus, BlacksmithStatus::blacksmithDone)) return closeSmithy();
    if (take(s.combat.combatClassStatus, CombatStatus::combatEndDeath))        return loseBattle();
    if (take(s.combat.combatClassStatus, CombatStatus::combatEndWin))          return winBattle();
    if (take(s.cutscenes.cutsceneOver))                                        return endCutscene();
    // clang-format on
}

// Does the first two steps of `enterField` but leaves out `resumeField`, which would start the
// field and its music under the cutscene.
void Hub::playOpening() {
    push();
    // The field does not start yet, but the first battle takes its monsters and its background from this level.
    loadLevelAt(field_, placeOf(openingLanding()));
    playCutscene("opening");
}

void Hub::continueAt(const SavedPlace& place) {
    if (place.onField) {
        enterField(place.field);
    } else {
        // Goes through the heal in `showWorldMap`, so a game continued on the world map starts
        // with a healed party; `place.field` is ignored.
        showWorldMap();
    }
}

void Hub::openMenuFromWorldMap() {
    lastKnown_ = Origin::worldMap;
    push();
    // Chapter 2 gives false and chapter 3 gives true. The menu opened from a level takes the
    // field's own flag instead.
    screens_.statusMenu.jobChangeActive = state_.gameChapter >= kJobChangeChapter;
    screens_.statusMenu.StatusMenuGo();
}

void Hub::takeChosenParty() {
    for (std::size_t i = 0; i < kRosterSize; ++i) {
        // Matched by position: slot i of the selection screen must be the same member as slot i of
        // the roster.
        state_.party.charRoster[i].charActiveStatus = screens_.partySelect.memberStatus[i];
    }
    screens_.worldMap.WorldMapGo();
}

void Hub::startLevel() {
    const WorldMapClass& map = screens_.worldMap;
    // The map gives the point where the walker stands, while a `FieldPlace` needs the floor clip's
    // position, hence the conversion.
    enterField({map.currentLevelName, map.startingFloor, underWalker({map.startingX, map.startingY})});
}

void Hub::closeMenu() {
    updateSelfFromStatus(screens_);
    if (lastKnown_ == Origin::gameMap) {
        returnFromIndoors();
    } else {
        showWorldMap();
    }
}

void Hub::openMenuFromField() {
    lastKnown_ = Origin::gameMap;
    pullAndPush();
    screens_.statusMenu.jobChangeActive = field_.jobChangeActive;
    screens_.statusMenu.StatusMenuGo();
    setFieldMusic(kIndoorMusic);
}

void Hub::refillCharge() {
    for (CharacterClass& member : state_.party.charRoster) member.chargeLevel = kMaxChargeLevel;
}

void Hub::leaveLevel() {
    field_.GameMapMusicStop();
    // A pull is enough here, because `showWorldMap` pushes once it has healed the party.
    updateSelfFromGameMap(state_, field_);
    showWorldMap();
}

void Hub::startFieldBattle() {
    field_.GameMapMusicStop();
    pullAndPush();
    // The flag is passed on for the theme but stays set on the field, where `winBattle` reads it
    // and `loseBattle` clears it.
    startBattle(field_.gameMapFightID, field_.bossFight);
}

void Hub::openShop() {
    setFieldMusic(kIndoorMusic);
    pullAndPush();
    screens_.vendor.vendorStatus = VendorStatus::vendorActive;
    screens_.vendor.SetVendorList();
    screens_.vendor.VendorGo();
}

void Hub::playFloorCutscene() {
    field_.GameMapMusicStop();
    pullAndPush();
    // The floor's name serves as the cutscene's id.
    playCutscene(field_.currentFloorName);
}

void Hub::openSmithy() {
    setFieldMusic(kIndoorMusic);
    pullAndPush();
    screens_.blacksmith.blacksmithStatus = BlacksmithStatus::blacksmithActive;
    screens_.blacksmith.BlacksmithGo();
}

// No push is needed, since the save screen is given `state_` itself; the pull brings it up to date
// first.
void Hub::saveAtKeeper() {
    updateSelfFromGameMap(state_, field_);
    openSaveScreen(Origin::gameMap);
}

void Hub::closeShop() {
    // Must come before `returnFromIndoors`, whose push hands `state_` back to the field. The
    // smithy follows the same order.
    updateSelfFromVendor(state_, screens_.vendor);
    returnFromIndoors();
}

void Hub::closeSmithy() {
    updateSelfFromBlacksmith(state_, screens_.blacksmith);
    returnFromIndoors();
}

void Hub::loseBattle() {
    field_.bossFight = false;
    // Only the battle's count is taken over; `updateSelfFromCombat` is called for a win alone. It
    // must read `fightStats` before the combat is cleared.
    countBattle(state_.groupStats, screens_.combat.fightStats, false);
    nullOutCombat(screens_.combat);
    enterField(deathPlace(field_));
}

void Hub::winBattle() {
    updateSelfFromCombat(state_, screens_.combat);
    nullOutCombat(screens_.combat);
    // Taking the flag keeps the next ordinary win from being counted as a boss's defeat.
    if (!take(field_.bossFight)) return resumeField();

    state_.masterDefeatedBossList.push_back(field_.currentBossName);
    const std::string cutscene(
        cutsceneAfterBoss(field_.currentBossName, field_.currentFloorName, field_.cutsceneAvailable));
    if (cutscene.empty()) return resumeField();
    // `playCutscene` does not push, so the battle's results and the new entry in the boss list are
    // handed out here.
    push();
    playCutscene(cutscene);
}

void Hub::endCutscene() {
    const CutsceneClass& cutscene = screens_.cutscenes;
    if (!cutscene.cutsceneName.empty()) state_.seenCutsceneList.push_back(cutscene.cutsceneName);
    push();
    applyStoryOutcome(cutscene.cutsceneName, state_, field_);

    switch (cutscene.cutsceneType) {
        case CutsceneType::gameMap:
            return resumeField();
        case CutsceneType::worldMap:
            // Set before `showWorldMap`, whose push passes the new chapter on. With a
            // `cutsceneChapter` of 3, the menu opened there next allows job changes.
            state_.gameChapter = cutscene.cutsceneChapter;
            return showWorldMap();
        case CutsceneType::fight:
            // Won as a boss fight, so that the floor's own cutscene follows; but the foes do not rate the boss theme.
            field_.bossFight = field_.cutsceneAvailable = true;
            // On a win, `winBattle` lists this name as defeated and chooses the following cutscene
            // by it.
            field_.currentBossName = cutscene.cutsceneBossName;
            return startBattle(cutscene.cutsceneFightID, false);
        case CutsceneType::closingCredits:
            // Kept in a member because the coroutine may still be waiting for the movie when this
            // function returns.
            epilogue_ = playEpilogue();
            return;
    }
}

void Hub::push() {
    updateToAllCorners(state_, screens_);
}

// Pulling first keeps what happened on the field; the push would otherwise overwrite it with the
// older state.
void Hub::pullAndPush() {
    updateSelfFromGameMap(state_, field_);
    push();
}

void Hub::enterField(const FieldPlace& place) {
    push();  // the loader reads the chapter and the beaten bosses
    loadLevelAt(field_, place);
    resumeField();
}

// For returns after the music was stopped or a level was loaded: it starts the theme, which
// `returnFromIndoors` does not.
void Hub::resumeField() {
    push();
    field_.GameMapGo();
    field_.GameMapMusicGo();
}

// The level stays loaded and its theme has been playing quietly, so only the volume is restored.
void Hub::returnFromIndoors() {
    push();
    field_.GameMapGo();
    setFieldMusic(kFieldMusic);
}

void Hub::showWorldMap() {
    // Healing comes before the push so that the screens receive the healed party.
    state_.healParty();
    push();
    screens_.worldMap.WorldMapGo();
}

void Hub::startBattle(unsigned fightID, bool bossTheme) {
    CombatClass& combat = screens_.combat;
    combat.mobIDNumber = fightID;
    combat.bossFight = bossTheme;
    // The fight's number and theme are set by now, and `CombatGo` comes last, so the battle starts
    // with everything in place.
    updateToCombat(state_, field_, combat);
    combat.CombatGo();
}

void Hub::playCutscene(std::string_view id) {
    screens_.cutscenes.cutsceneID = id;
    screens_.cutscenes.CutsceneGo();
}

void Hub::openSaveScreen(Origin origin) {
    // The field's place is filled in even for a save from the world map; `onField` decides whether
    // `continueAt` uses it.
    slotScreens_.loadTheSaveScreen(state_, {.onField = origin == Origin::gameMap, .field = notedPlace(field_)});
}

void Hub::setFieldMusic(double volume) {
    field_.masterVolume = volume;
    field_.UpdateMusicVolume();
}

// The world map starts only after the awaited movie has ended.
Sequence Hub::playEpilogue() {
    co_await playMovie(stage_, display_, screens_.newMovie, "Qel1epilogueExpV02", MovieType::clickThrough);
    screens_.worldMap.WorldMapGo();
}

}  // namespace rudi

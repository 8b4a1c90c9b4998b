/*
 * Carries the game through whatever stands between the party and its next free move: battles,
 * dialogue, cards and the epilogue. settle() polls the screens and calls answer() while the game
 * is not at rest; answer() deals with one thing per call, and fight() plays a whole battle within
 * such a call. The counts of battles and defeats and the epilogue flag are left for callers, who
 * compare them before and after a step to learn what happened in it.
 */
#include "bot/Onlooker.h"

#include "bot/Roles.h"
#include "records/GeneralClasses/Lookup.h"
#include "screens/GameMap/SpecialBoxes.h"

namespace rudi::bot {
namespace {

constexpr Point kMiddle{240, 160};
constexpr int kReadingTicks = 4;
constexpr int kMostTurns = 5000;

}  // namespace

void Onlooker::settle() {
    // The hub takes a tick to serve a request, so the game is at rest only if it looks so twice running.
    for (int calm = 0, idle = 0; calm < 2; player_.wait(calm > 0 ? 1 : kReadingTicks)) {
        const bool waiting = player_.onField() || (player_.onWorldMap() && !player_.sees("TRANSITION1"));
        calm = waiting ? calm + 1 : 0;
        // answer() runs only while the game is not at rest. Passes without an answer add the 4
        // ticks that the loop then waits, so idle measures game time, and any answer starts it
        // again from 0.
        idle = waiting || answer() ? 0 : idle + kReadingTicks;
        if (idle > 60 * kTicksPerSecond) throw Stuck("nothing answers");
    }
}

bool Onlooker::answer() {
    const Screens& screens = player_.screens();
    if (screens.combat.battle() != nullptr) {
        fight();
        return true;
    }
    if (screens.newMovie.view->shown()) {
        sawEpilogue = true;
        player_.look("epilogue");
        player_.tap(kMiddle);
        return true;
    }
    if (!screens.cutscenes.view->children().empty()) player_.look("cutscene-" + screens.cutscenes.cutsceneID);
    if (player_.sees("VSBOSS")) {
        player_.wait(kTicksPerSecond);
        player_.look("versus-" + player_.field().currentBossName);
        return player_.tryTap("VSBOSS");
    }
    for (const char* button : {"ACCEPTBUTTON", "treasureAcceptButton", "questAcceptButton"}) {
        const auto clips = player_.harness().shown(button);
        // A button that is shown but out of reach is passed over, so that the next name gets its
        // chance.
        if (clips.empty() || !player_.harness().reach(clips.front())) continue;
        const bool talk = player_.sees("BdialogueF");
        const std::string sight = talk ? "talk-" + player_.field().currentLevelName : std::string(button);
        if (!player_.hasLooked(sight)) {
            player_.wait(kTicksPerSecond);  // for a card to finish growing
            player_.look(sight);
        }
        return player_.tryTap(button);
    }
    const SpecialBox* box = findRow(allSpecialBoxes(), &SpecialBox::floor, player_.field().currentFloorName);
    return box != nullptr && !box->card.empty() && player_.tryTap(box->card);
}

void Onlooker::fight() {
    // The battle is asked for anew through combat each time, because it turns null once the last
    // level-up is picked, which ends the loop at the bottom.
    const CombatClass& combat = player_.screens().combat;
    const std::string sight =
        combat.bossFight ? "boss-" + player_.field().currentBossName : "battle-" + player_.field().combatMap;
    ++battles;
    Patience patience;
    for (int turns = 0; !combat.battle()->decided(); ++turns) {
        if (turns > kMostTurns) throw Stuck("the battle does not end");
        const auto herosTurn = [&combat] {
            return combat.battle()->acting != nullptr && combat.battle()->acting->hero != nullptr;
        };
        player_.waitFor("a turn",
                        [&] { return combat.battle()->decided() || (herosTurn() && player_.sees("COMBATBUTTONS")); });
        // The wait also ends when the battle is decided during a foe's turn, and then there are no
        // commands to wait for.
        if (combat.battle()->decided()) break;
        player_.waitFor("the commands", [this] {
            return player_.harness().shown("COMBATBUTTONS").at(0)->currentLabel() == "guiButtonsEnd";
        });
        player_.look(sight);
        // A party that cannot be beaten then strikes plainly until it wins.
        takeTurn(patience.lasts(*combat.battle()) ? tactics(*combat.battle()) : blow(*combat.battle()));
    }

    if (!combat.battle()->won()) {
        // Campaign::run compares this count around a challenge and trains the party further if it
        // has grown.
        ++defeats;
        player_.tap("okayDeathButton");
        return;
    }
    player_.waitFor("the banner", [this] { return player_.sees("VICTORYBUTTON"); });
    player_.tap(kMiddle);
    player_.waitFor("the spoils", [this] { return player_.sees("okButton"); });
    player_.wait(kTicksPerSecond);
    player_.look("spoils");
    player_.tap("okButton");
    while (combat.battle() != nullptr) pickLevelUp();
}

void Onlooker::takeTurn(const std::vector<std::string>& taps) {
    for (const std::string& name : taps) {
        player_.tap(name);
        if (name.starts_with("GUI")) player_.look(name);
    }
}

void Onlooker::pickLevelUp() {
    player_.look("levelUp");
    const std::vector<std::string> texts = player_.harness().shownTexts();
    // Stays the choice if no fighter's name is among the texts; if several are, the last one wins.
    const CharacterClass* hero = player_.fighters()[0];
    for (const CharacterClass* fighter : player_.fighters()) {
        const auto names = [fighter](const std::string& text) {
            return text.find(fighter->charName) != std::string::npos;
        };
        if (std::any_of(texts.begin(), texts.end(), names)) hero = fighter;
    }
    const auto& picks = roleOf(*hero).picks;
    // The level steps through the picks in a cycle: with three of them, level 14 takes index 2 and
    // level 15 index 0. The list must not be empty.
    player_.tap(picks[static_cast<std::size_t>(hero->charLevel) % picks.size()]);
}

}  // namespace rudi::bot

#pragma once

#include <gtest/gtest.h>

#include "Muster.h"
#include "harness/Harness.h"
#include "screens/Combat/CombatClass.h"
#include "screens/Combat/Rules/BattleState.h"

namespace rudi::combat {

/// A battle screen on a stage, played by taps.
struct Arena : Muster {
    explicit Arena(std::uint64_t seed = 1) : game(seed) {
        game.stage.root()->addChild(screen.view);
        screen.masterVolume = 1;
        fill(screen);
    }

    const BattleState& battle() const { return *screen.battle(); }
    const Combatant& C(std::size_t slot) const { return battle().heroes[slot]; }
    const Combatant& E(std::size_t slot) const { return battle().foes[slot]; }

    /// A spell's or a skill's card goes by the record's key here, and anything else by its own name.
    std::string onScreen(std::string_view name) const {
        for (const SpellClass& spell : allSpells()) {
            if (spell.spellName == name) return spell.SpellButton;
        }
        for (const SkillClass& skill : catalogue.totalSkillArray) {
            if (skill.skillName == name) return skill.skillMenuButton;
        }
        return std::string(name);
    }
    bool tryTap(std::string_view name) { return game.tap(onScreen(name)); }
    bool shows(std::string_view name) const { return !game.shown(onScreen(name)).empty(); }
    bool menuIsOpen() const {
        const auto menus = game.shown("COMBATBUTTONS");
        return !menus.empty() && menus.front()->currentLabel() == "guiButtonsEnd";
    }
    bool over() const { return screen.combatClassStatus != CombatStatus::none; }

    void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(game.runUntil(done)); }
    void waitFor(std::string_view name) {
        waitFor([&] { return shows(name); });
    }
    void waitForMenu() {
        waitFor([&] { return menuIsOpen(); });
    }
    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) ASSERT_TRUE(tryTap(name)) << name;
    }

    /// Waits for the next hero's menu, taps, and waits for the end of that turn.
    void act(std::initializer_list<std::string_view> names) {
        waitForMenu();
        tap(names);
        waitFor([&] { return !battle().acting; });
    }
    /// Lets the heroes charge until the menu of that one is open.
    void passUntilTurnOf(std::size_t slot) {
        for (waitForMenu(); battle().acting != &C(slot) && !testing::Test::HasFatalFailure(); waitForMenu()) {
            act({"GUIchargeButton"});
        }
    }

    Harness game;
    CombatClass screen{game.stage};
};

}  // namespace rudi::combat

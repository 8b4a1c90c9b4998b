#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "game/RudiredazuClass.h"
#include "game/RudiredazuShell.h"
#include "harness/Harness.h"

namespace rudi::bot {

/// The game does not answer, or the bot has run out of ideas.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Eyes and one finger on a running game, whose saves lie in memory. All else in the bot goes through this.
class Player {
public:
    /// With a folder for `shots`, each new sight is written there as a PNG, and texts that are cut, may be too small or
    /// look like names in the code are listed in its doubtful-texts.txt.
    explicit Player(std::uint64_t seed, std::filesystem::path shots = {});

    /// Before the title shows: goes on with that text as the save of the first slot, or of `slot`.
    void continueFrom(const std::string& save, std::size_t slot = 0);
    /// Before the title shows: puts any text whatever in a slot, such as a page that the game must refuse.
    void putInSlot(std::size_t slot, const std::string& text);

    const RudiredazuClass& game() const { return *shell_.shellMC(); }
    const GameState& state() const { return game().state(); }
    const Screens& screens() const { return game().screens(); }
    const GameMapClass& field() const { return screens().gameMap; }
    const Harness& harness() const { return harness_; }
    Harness& harness() { return harness_; }
    std::array<const CharacterClass*, kFighterCount> fighters() const { return state().party.fighters(); }

    bool onWorldMap() const { return !screens().worldMap.view->children().empty(); }
    /// The party stands on a floor and the pad would answer.
    bool onField() const { return field().mayWalk() && field().gameMapStatus == GameMapStatus::none; }
    bool sees(std::string_view name) const { return !harness_.shown(name).empty(); }
    unsigned chapter() const { return field().visiting() ? field().progress.gameChapter : state().gameChapter; }

    void wait(int ticks = 1) { harness_.run(ticks); }
    void waitFor(std::string_view what, const std::function<bool()>& done);
    bool tryTap(std::string_view name) { return harness_.tap(name); }
    /// Waits until a finger can reach the clip of that name or class, and taps it.
    void tap(std::string_view name);
    void tap(Point position) { harness_.tap(position); }
    /// Puts the finger on a point, or slides it there, and keeps it down.
    void hold(Point position);
    void lift();
    void setFocus(bool gained) { gained ? shell_.handleActivate() : shell_.handleDeactivate(); }

    /// Takes a picture, unless one of that name has been taken.
    void look(const std::string& sight);
    bool hasLooked(const std::string& sight) const { return seen_.contains(sight); }

private:
    Harness harness_;
    RudiredazuShell shell_{harness_.stage};
    std::optional<Point> finger_;
    std::filesystem::path shots_;
    std::set<std::string> seen_;
};

}  // namespace rudi::bot

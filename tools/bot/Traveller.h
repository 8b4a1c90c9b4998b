#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bot/Onlooker.h"
#include "screens/GameMap/Walking.h"

namespace rudi::bot {

/// Finds the way over floors and between levels. Anything may interrupt a walk, so each call makes one move and the
/// caller looks again.
class Traveller {
public:
    Traveller(Player& player, Onlooker& onlooker) : player_(player), onlooker_(onlooker) {}

    bool isOn(std::string_view level, int floor) const;
    /// One move on the way to a floor: a door, stairs, an exit or the world map.
    void headFor(std::string_view level, int floor);
    /// One move on the way to the world map.
    void headOut();

    /// Whether the walker could get to a child of the floor without meeting a boss.
    bool canReach(std::string_view thing) const { return routeTo(thing).has_value(); }
    /// How many frames the walk to a child of the floor takes, as `use` would walk it, or nothing if it cannot reach
    /// it.
    std::optional<std::size_t> movesTo(std::string_view thing) const {
        const auto route = routeTo(thing);
        return route ? std::optional(route->steps.size()) : std::nullopt;
    }
    /// Walks to a child of the floor, or to the door in its way; true if the walker stands at it, with nothing begun.
    bool approach(std::string_view thing);
    /// Walks to a child of the floor, presses the push icon if it takes that, and sees through what follows.
    void use(std::string_view thing);
    /// The monsters still to be fought on this floor, apart from bosses.
    std::vector<std::string> markers() const;

private:
    struct Route {
        std::vector<Direction> steps;
        bool toDoor = false;
    };

    std::optional<Route> routeTo(std::string_view thing) const;
    bool walk(const std::vector<Direction>& steps);

    Player& player_;
    Onlooker& onlooker_;
};

}  // namespace rudi::bot

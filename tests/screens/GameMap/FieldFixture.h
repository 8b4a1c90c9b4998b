#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "records/Catalogue.h"
#include "screens/GameMap/GameMapClass.h"
#include "screens/GameMap/Walking.h"

namespace rudi {

/// Children of a floor, by name, with their boxes.
using FloorPlan = std::map<std::string, Rect>;

/// Where a test's walker starts, a box that it stands on there, and one that it meets after a few steps to the right.
inline constexpr Point kOrigin{0, 0};
inline constexpr Rect kUnderfoot{-10, -10, 20, 20};
inline constexpr Rect kAhead{60, -20, 20, 40};

/// The field with its real levels, words and controls, on bare floors that hold only what a test puts there.
class FieldFixture : public testing::Test {
protected:
    FieldFixture();
    ~FieldFixture() override;

    /// Starts a new game's field at the origin of the floor of that name. All floors of its level get `plan`; whatever
    /// else they must have lies out of reach.
    void enter(std::string_view floorName, const FloorPlan& plan);
    /// Loads the same floor afresh, with the walker at `place`.
    void rebuildAt(Point place);

    /// Holds an arrow of the pad down for so many frames.
    void walk(std::string_view arrow, int frames);
    /// Waits for the push icon, and taps it if it can be tapped.
    bool push();
    /// Waits for a talk and taps through it. Gives its lines.
    std::vector<std::string> readTalk();
    /// Waits for the field to ask something of the hub, and takes the request as the hub does.
    GameMapStatus request();
    bool awaitControl();

    Point place() const { return underWalker(map->floorClip()->position()); }
    ClipPtr part(std::string_view name) const { return map->floorClip()->find(name); }
    bool shows(std::string_view name) const { return !game->shown(name).empty(); }
    bool reads(std::string_view words) const;

private:
    struct Assets;
    std::unique_ptr<Assets> assets_;

protected:
    Catalogue catalogue;
    std::unique_ptr<Harness> game;
    std::unique_ptr<GameMapClass> map;
};

}  // namespace rudi

/*
 * Maps cutscenes to the landings they lead to, from a constant table whose first row is the new
 * game's start.
 */
#include "screens/GameMap/StoryLandings.h"

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

// clang-format off
constexpr StoryLanding kStoryLandings[] = {
    {"",                     {"prisonBarge1",    0, {410, 190}}},
    {"bargeBreaksApart",     {"prisonBarge2",    1, {525, 865}}},
    {"swallowedBySquid",     {"octowhaleBelly1", 0, {775, 500}}},
    {"billDefeated",         {"seaside",         1, {375, 200}}},
    {"escapeFromThePrison",  {"fortress",        0, {240, 160}}},
};
// clang-format on

}  // namespace

std::span<const StoryLanding> storyLandings() {
    return kStoryLandings;
}

const Landing& openingLanding() {
    // Takes the row by position, so the new game's start must stay first.
    return kStoryLandings[0].landing;
}

const Landing* storyJumpOf(std::string_view cutsceneName) {
    // The opening row has no cutscene name, so an empty name could otherwise match it.
    if (cutsceneName.empty()) return nullptr;
    const StoryLanding* jump = findRow(kStoryLandings, &StoryLanding::cutsceneName, cutsceneName);
    return jump ? &jump->landing : nullptr;
}

}  // namespace rudi

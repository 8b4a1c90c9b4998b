#pragma once

#include <span>
#include <string_view>

#include "screens/GameMap/Dialogue.h"
#include "screens/GameMap/Spread.h"
#include "screens/GameMap/StoryFlags.h"

namespace rudi {

struct FieldState;

enum class StoryEffect {
    none,
    martigansLesson,  ///< skills and charging, the picture of the key he hands over, and the guide page on skills
    octowhaleUnlock,
    superGrottoUnlock,
};

/// A talk that plays once in a game, when the walker first steps on its floor's `storyBox`.
struct StoryBox {
    std::string_view floor;  ///< also the key of its lines in assets/text/story.json
    BoxPlace place = BoxPlace::top;
    SpreadType spreadType = SpreadType::neutral;
    unsigned chapter = 0;  ///< assigned, not raised; 0 leaves the chapter alone
    StoryEffect effect = StoryEffect::none;
    std::string_view key;  ///< a key that it gives, or empty

    StoryFlags opens() const {
        return {.skillsActive = effect == StoryEffect::martigansLesson,
                .chargeActive = effect == StoryEffect::martigansLesson,
                .octowhaleUnlock = effect == StoryEffect::octowhaleUnlock,
                .superGrottoUnlock = effect == StoryEffect::superGrottoUnlock};
    }
};

std::span<const StoryBox> allStoryBoxes();

/// The present floor's story box has not run yet.
bool currentStoryActive(const FieldState& state);

/// What the present floor's story box, if it is still to run, shows as it begins: the companions and the talk, not yet
/// shown, for making ready as the floor is entered; null for none.
ClipPtr storyAhead(Field& field);

/// Runs it. It counts as seen, and has its effects, from the start.
Sequence storyBoxGo(Field& field);

}  // namespace rudi

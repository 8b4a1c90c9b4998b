#pragma once

#include "screens/Combat/Scene/Battlefield.h"

namespace rudi::combat {

/// The heroes cheer and the banner springs up. Ends at a tap anywhere on the screen.
Sequence laVictoire(Battlefield& field);

/// The game-over wipe. It is on the screen while this lives, so it can outlast the battlefield that it covers.
class GameOverWipe {
public:
    GameOverWipe(Stage& stage, const ClipPtr& screen);

    /// Ends when the screen is covered.
    Sequence close();
    /// Ends when the player taps OK.
    Sequence confirm();

private:
    Stage& stage_;
    Shown wipe_;
};

}  // namespace rudi::combat

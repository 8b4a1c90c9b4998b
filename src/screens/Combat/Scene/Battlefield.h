#pragma once

#include <string_view>
#include <vector>

#include "screens/Combat/Rules/BattleState.h"
#include "screens/Combat/Scene/BattleDisplay.h"
#include "screens/Combat/Scene/BattleSounds.h"
#include "screens/Combat/Scene/Shown.h"
#include "stage/Stage.h"

namespace rudi::combat {

inline constexpr Point kScreenCentre = {kStageWidth / 2, kStageHeight / 2};
inline constexpr Point kScreenCorner = {0, 0};

/// The battle's containers, from the bottom up.
struct Layers {
    Layers(Stage& stage, const ClipPtr& screen);

    Shown all;
    ClipPtr ground;  ///< the background, and what stands behind the combatants
    ClipPtr fallen;  ///< the knocked out, who lie below everyone standing wherever they fell
    ClipPtr figures;
    ClipPtr cards;
    ClipPtr effects;
    ClipPtr numbers;
    ClipPtr pages;  ///< the only one that takes taps
};

/// The scene of one battle, on which the actions play. It owns every clip of the battle and every wait that outlives
/// an action, so nothing of the battle remains when it goes.
class Battlefield {
public:
    /// Shows the background and the figures, and gives each combatant its clip.
    Battlefield(Stage& stage, const ClipPtr& screen, BattleSounds& sounds, BattleState& battle,
                const BattleOrders& orders, const LineUp& lineUp);

    Stage& stage;
    BattleSounds& sounds;
    BattleState& battle;
    const bool quickMode;
    const Layers layers;
    BattleDisplay display;
    ClipPtr summonHolder;  ///< just above the background, where creatures enter, stand and leave
    ClipPtr summonMC;      ///< the summoned creature, while there is one
    Scope background;      ///< what goes on while the next action begins

    /// Puts a figure at rest, which in quick mode is a still frame.
    void setIdles(const Combatant& who) const;
    /// Lays a knocked out figure below all who stand, or stands a revived one up again in its place in the line-up.
    void restack(const Combatant& who) const;
    Sequence leap(const Combatant& who, Point to) const;
    /// Plays the figure's recoil and its cry.
    void recoil(const Combatant& who, std::size_t voice = 0) const;

    /// Starts an effect clip, which takes itself off at "effectEnd" and stays at that label for whoever waits for it.
    ClipPtr playEffect(std::string_view className, Point at, double scale = 1);
    /// Takes a clip off the screen when it shows the label, and stops it there.
    void removeAt(const ClipPtr& clip, std::string_view label);
    /// Puts a figure at rest when it shows the label.
    void restAt(const Combatant& who, std::string_view label);
    /// Plays a sound of the running action when the clip shows the label, unless the handle is dropped first.
    Handle soundAt(const ClipPtr& clip, std::string_view label, std::string_view sound) const;

private:
    std::vector<ClipPtr> lineUpOrder_;  ///< the figures from the bottom up, as they were first shown
};

}  // namespace rudi::combat

#pragma once

#include <array>
#include <vector>

#include "screens/Combat/Rules/Combatant.h"
#include "stage/Stage.h"

namespace rudi::combat {

using ChargePoints = std::array<ClipPtr, kMaxChargeLevel>;

/// The heroes' cards along the top of the screen. Bars and charge points follow the heroes in every frame; the rest is
/// shown when asked for. Foes have no card, and asking for one of them does nothing.
class BattleDisplay {
public:
    /// The heroes must outlive it.
    BattleDisplay(Stage& stage, const ClipPtr& parent, const std::vector<Combatant>& heroes);

    void showReadyGlow(const Combatant& hero, bool lit);
    /// The icon of its burn, bleed or poison.
    void showAffliction(const Combatant& who);
    /// The icons of its boost and focus, and the rings round its feet.
    void showBuffs(const Combatant& who);

    const ChargePoints& chargePoints(const Combatant& hero) const { return cards_[hero.slot].chargePoints; }
    /// Where the cards are on the stage.
    Rect bounds() const { return charHUD_->stageBounds(); }

private:
    struct Card {
        const Combatant& hero;
        ClipPtr timerBar;
        ClipPtr lifeBar;
        ChargePoints chargePoints;
    };

    void updateBars() const;
    ClipPtr part(const char* prefix, const Combatant& hero, const std::string& name) const;

    ClipPtr charHUD_;
    std::vector<Card> cards_;
    Handle updating_;
};

}  // namespace rudi::combat

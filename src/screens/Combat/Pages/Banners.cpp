/*
 * Plays the closing scene of a battle: cheers and a banner after a win, a covering wipe after a
 * defeat. The victory works on the battlefield, while the wipe needs only the stage and a clip to
 * hang on.
 */
#include "screens/Combat/Pages/Banners.h"

#include "screens/Combat/Actions/SummonedAlly.h"

namespace rudi::combat {

Sequence laVictoire(Battlefield& field) {
    Stage& stage = field.stage;
    field.sounds.playVictory();
    SummonEnd(field);
    for (const Combatant& hero : field.battle.heroes) {
        if (hero.standing) hero.clip->gotoAndPlay("victoryStart");
    }
    co_await stage.after(2);

    // The banner springs from half size to one and a half in one second. A tap ends the scene from
    // here on, but not during the two seconds before.
    const Shown banner(field.layers.pages, stage.create("VICTORYBUTTON"), {240, 100});
    const Handle widening = stage.tween(banner.clip(), Property::scaleX, Ease::elasticOut, 0.5, 1.5, 1);
    const Handle heightening = stage.tween(banner.clip(), Property::scaleY, Ease::elasticOut, 0.5, 1.5, 1);
    co_await stage.root()->onClick();
    field.sounds.click();
}

GameOverWipe::GameOverWipe(Stage& stage, const ClipPtr& screen)
    : stage_(stage), wipe_(screen, stage.create("TRANSITIONGAMEOVER")) {}

Sequence GameOverWipe::close() {
    wipe_->gotoAndPlay("transStart");
    co_await stage_.label(wipe_.clip(), "transEnd");
}

Sequence GameOverWipe::confirm() {
    // The button is made visible only in this second step, so `close` should have ended first.
    const ClipPtr ok = wipe_->child("okayDeathButton");
    ok->visible = true;
    co_await ok->onClick();
}

}  // namespace rudi::combat

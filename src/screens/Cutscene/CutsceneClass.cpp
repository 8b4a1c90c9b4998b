/*
 * Runs one cutscene from its table row to its end. `CutsceneGo` finds the row by `cutsceneID`,
 * copies its outcome into the public fields and starts the clip; taps then step through the frames
 * until `end` clears everything and sets `cutsceneOver`. One cutscene has to end before the next
 * starts, because only `end` removes the listeners and the old clip.
 */
#include "screens/Cutscene/CutsceneClass.h"

#include "records/GeneralClasses/Lookup.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr std::string_view kClickSound = "SFX/ButtonClickRev.mp3";

}  // namespace

CutsceneClass::CutsceneClass(Stage& stage)
    : view(stage.createContainer()),
      stage_(stage),
      nextButton_(stage.create("ACCEPTBUTTON")),
      skipButton_(stage.create("SKIPBUTTON")),
      clicks_(stage.mixer) {
    nextButton_->moveTo(345, 265);
    skipButton_->moveTo(15, 265);
}

void CutsceneClass::CutsceneGo() {
    const auto cutscenes = allCutscenes();
    const Cutscene* cutscene = findRow(cutscenes, &Cutscene::id, cutsceneID);
    if (!cutscene) {
        cutsceneType = CutsceneType::gameMap;
        cutsceneName.clear();
        return end();
    }

    cutsceneOver = false;
    cutsceneType = cutscene->type;
    cutsceneName = cutscene->name;
    if (cutsceneType == CutsceneType::worldMap) cutsceneChapter = cutscene->chapter;
    if (cutsceneType == CutsceneType::fight) {
        cutsceneFightID = cutscene->fightID;
        cutsceneBossName = cutscene->bossName;
    }
    // Falls back to the full clip where the row has no quick one: `prisonBargeStorageRoom` plays
    // `CSstowaways2` in either mode.
    RunCutscene(quickMode && !cutscene->quickClip.empty() ? cutscene->quickClip : cutscene->clip);
}

void CutsceneClass::RunCutscene(std::string_view className) {
    currentCutscene_ = stage_.create(className);
    currentCutscene_->gotoAndStop(1);
    // The clip goes in first so that both buttons lie on top of it.
    for (const ClipPtr& part : {currentCutscene_, nextButton_, skipButton_}) view->addChild(part);
    listeners_.add(nextButton_->onClick([this](const PointerEvent&) { moveTheCutsceneForward(); }));
    listeners_.add(skipButton_->onClick([this](const PointerEvent&) { skipTheCutscene(); }));
}

void CutsceneClass::moveTheCutsceneForward() {
    clicks_.play(kClickSound);
    // Tested before stepping, so the shot labelled `sceneEnd` is itself shown and the tap after it
    // ends the cutscene.
    if (currentCutscene_->currentLabel() == "sceneEnd") return end();
    // Past its last shot a clip shows that shot again: one without an end is left by skipping.
    currentCutscene_->gotoAndStop(currentCutscene_->currentFrame() + 1);
}

void CutsceneClass::skipTheCutscene() {
    clicks_.play(kClickSound);
    end();
}

void CutsceneClass::end() {
    listeners_.clear();
    // The buttons leave the view here but live on as members, ready for the next run.
    view->removeChildren();
    currentCutscene_.reset();
    cutsceneOver = true;
}

}  // namespace rudi

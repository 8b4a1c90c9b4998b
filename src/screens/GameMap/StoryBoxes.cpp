/*
 * Plays a floor's story talk from start to finish, and can build its pictures beforehand.
 * storyBoxGo records the floor, applies the row's changes to the progress, then walks the party
 * out, runs the talk and gathers the party again, with the field held throughout. Record and
 * changes come first, so they stand even if the sequence ends early.
 */
#include "screens/GameMap/StoryBoxes.h"

#include "records/GeneralClasses/Lookup.h"
#include "screens/GameMap/Field.h"

namespace rudi {
namespace {

constexpr unsigned kSkillsPage = 4;

void applyEffects(const StoryBox& box, FieldProgress& progress) {
    if (box.chapter != 0) progress.gameChapter = box.chapter;
    if (!box.key.empty()) progress.gameMapKeyArray.emplace_back(box.key);
    box.opens().openIn(progress);
    if (box.effect == StoryEffect::martigansLesson) progress.questItemMCList.emplace_back("KEYMC");
}

/// The story box of the present floor, if it has one.
const StoryBox* storyBoxHere(const FieldState& state) {
    return findRow(allStoryBoxes(), &StoryBox::floor, state.currentFloorName);
}

}  // namespace

bool currentStoryActive(const FieldState& state) {
    return !isListed(state.progress.acquiredStoryArray, state.currentFloorName);
}

ClipPtr storyAhead(Field& field) {
    const FieldState& state = field.state;
    const StoryBox* box = storyBoxHere(state);
    if (!box || !field.floor->part("storyBox") || !currentStoryActive(state)) return nullptr;
    const ClipPtr story = field.stage.createContainer();
    story->addChild(companionsAhead(field));
    story->addChild(talkAhead(field.stage, storyOf(field.stage.library, box->floor, state.charPortrait), box->place));
    return story;
}

Sequence storyBoxGo(Field& field) {
    FieldState& state = field.state;
    state.progress.acquiredStoryArray.push_back(state.currentFloorName);
    const StoryBox* box = storyBoxHere(state);
    // The floor is already recorded here, so one without a row no longer counts as active either.
    if (!box) co_return;

    field.hold();
    applyEffects(*box, state.progress);
    const Talk talk = storyOf(field.stage.library, box->floor, state.charPortrait);
    Spread spread(field, box->spreadType);
    co_await spread.walkOut();
    co_await StorySegment(field.stage, *field.view, talk, box->place);
    // Started but not yet awaited, so the party walks back while the guide page is up. It has to
    // be awaited before release, or the field would be freed in the middle of the walk.
    const Sequence gathering = spread.walkBack();
    if (box->effect == StoryEffect::martigansLesson) co_await field.teach(kSkillsPage);
    co_await gathering;
    field.release();
}

}  // namespace rudi

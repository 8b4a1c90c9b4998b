/*
 * Goes through the clip library as a whole, and through the cutscenes and speakers that the
 * records and the story text name, to check that each has its clip. The first test lays out the
 * frames of every clip and looks for texts that are cut; the others check the length of cutscenes
 * and the presence of portraits.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "harness/Harness.h"
#include "records/MapLevel/MapLevelClass.h"
#include "screens/Cutscene/CutsceneTable.h"
#include "screens/Quest/QuestBook.h"
#include "stage/ClipDefinition.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

TEST(WholeLibrary, EveryClipHasAllItsPartsAndItsWordsFit) {
    Harness harness;
    for (const std::string& name : harness.stage.library.classNames()) {
        const ClipPtr clip = harness.stage.create(name);
        harness.stage.root()->addChild(clip);
        std::set<int> castsSeen;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            // Frames that share a cast are laid out once: casts 0, 0, 1, 0 need only frames 1 and
            // 3.
            if (!castsSeen.insert(clip->definition().frame(frame).cast).second) continue;
            clip->gotoAndStop(frame);
            // Laying the frame out also measures, and so parses, every drawing in it.
            EXPECT_THAT(harness.cutTexts(), testing::IsEmpty()) << name << ", frame " << frame;
        }
        // Taken off before the next clip goes on, so that a cut text is not told under another
        // clip's name.
        clip->removeFromParent();
    }
    EXPECT_THAT(harness.stage.complaints(), testing::IsEmpty());
}

TEST(WholeLibrary, EveryCutsceneIsThereWithAFitNumberOfShots) {
    Harness harness;
    for (const Cutscene& cutscene : allCutscenes()) {
        const ClipPtr full = harness.stage.create(cutscene.clip);
        EXPECT_TRUE(full->hasLabel("sceneEnd")) << cutscene.clip;
        EXPECT_THAT(full->totalFrames(), testing::AllOf(testing::Ge(5), testing::Le(12))) << cutscene.clip;
        // The quick version is optional, and an empty name means there is none to check.
        if (cutscene.quickClip.empty()) continue;
        const ClipPtr quick = harness.stage.create(cutscene.quickClip);
        EXPECT_TRUE(quick->hasLabel("sceneEnd")) << cutscene.quickClip;
        EXPECT_LE(quick->totalFrames(), 3) << cutscene.quickClip;
    }
}

TEST(WholeLibrary, EveryoneWhoSpeaksHasAPortrait) {
    const ClipLibrary& library = sharedLibrary();
    const auto expectPortrait = [&library](std::string_view name) { EXPECT_TRUE(library.has(name)) << name; };
    for (const LevelDefinition& level : allLevelDefinitions()) {
        for (const LevelPerson& person : level.people) expectPortrait(person.portrait);
    }
    for (const Quest& quest : allQuests()) expectPortrait(quest.portrait);
    for (const Json& lines : library.readJson("text/story.json")) {
        for (const Json& line : lines) {
            // A line without a first entry throws here and fails the test, while speakers not
            // named as portraits are passed over.
            const std::string speaker = line.at(0);
            if (speaker.starts_with("Portrait")) expectPortrait(speaker);
        }
    }
}

}  // namespace
}  // namespace rudi

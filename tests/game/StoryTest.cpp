/*
 * Plays cutscenes through the fixture and checks what they leave behind: chapter, line-up, place,
 * money, keys and levels. The long test calls reach, which first brings about what the story asks
 * for and then watches the cutscene; the shorter ones set the few values they need and call watch
 * directly. State, field and screens are shared by all steps within a test, so each step builds on
 * those before it.
 */
#include "game/GameFixture.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/MapLevel/LevelDefinition.h"
#include "screens/Cutscene/CutsceneTable.h"

namespace rudi {
namespace {

using testing::ElementsAre;

class StoryTest : public GameFixture {
protected:
    StoryTest() { standAt({"prisonBarge1", 0, {}}); }

    /// A mark for each member in roster order: the party slot, 'b' on the bench, '.' away.
    std::string lineUp() const {
        // The status serves as an index into "123b": 0 to 2 are the fighting seats and 3 is the
        // bench, so a status of 2 gives '3'. An absent member gives '.' whatever his status says.
        // ".1.23.." thus reads: the second member leads, the fourth and fifth follow, the rest are
        // away. Each member's book must open and close together with him, which is checked on the
        // way.
        std::string marks;
        for (const CharacterClass& member : party.charRoster) {
            EXPECT_EQ(member.book->bookAvailable, member.charAvailable) << member.charName;
            marks += member.charAvailable ? "123b"[static_cast<int>(member.charActiveStatus)] : '.';
        }
        return marks;
    }

    /// Plays the cutscene as the story comes to it: the story boxes that it needs heard, the party on
    /// its floor, and the boss before it beaten or its box taken.
    void reach(std::string_view cutsceneID) {
        // The id finds the cutscene and its floor, but the milestone goes by the cutscene's name;
        // the two can differ, as with "grottoBillsPlace" and "billDefeated".
        const Cutscene& cutscene = required(findRow(allCutscenes(), &Cutscene::id, cutsceneID), cutsceneID);
        const auto milestones = storyMilestones();
        const Milestone& milestone = required(findRow(milestones, &Milestone::name, cutscene.name), cutscene.name);
        for (const Milestone& box : milestones) {
            // One that gives a key opens the way to the cutscenes of its own chapter.
            const bool before =
                box.setsChapter != 0 ? box.chapter < milestone.chapter : box.chapter <= milestone.chapter;
            // For a milestone of chapter 5, a plain box of chapter 5 is heard first, but one that
            // sets a chapter only if it belongs to chapter 4 or earlier. Boxes already done are
            // skipped; hearing them again could put gameChapter back behind what later cutscenes
            // have set.
            if (box.required && box.marks[0].mark == Mark::storyBoxHeard && before && !isDone(box, state)) {
                markDone(box, state);
                if (box.setsChapter != 0) state.gameChapter = box.setsChapter;
            }
        }
        // If no floor bears the id, the party stays where it stood.
        for (const LevelDefinition& level : allLevelDefinitions()) {
            for (std::size_t floor = 0; floor < level.floors.size(); ++floor) {
                if (level.floors[floor].name == cutsceneID)
                    standAt({std::string(level.levelName), static_cast<int>(floor), {}});
            }
        }
        if (!cutscene.boss.empty()) state.masterDefeatedBossList.emplace_back(cutscene.boss);
        if (milestone.marks.back().mark == Mark::specialBoxTaken) state.acquiredSpecialArray.emplace_back(cutsceneID);
        watch(cutsceneID);
    }

    // Titles come in catalogue order, not in the order in which the jobs were opened.
    std::vector<std::string> openJobs() const {
        std::vector<std::string> titles;
        for (const JobClass& job : state.catalogue.allJobArray) {
            if (job.jobAvailable) titles.push_back(job.jobTitle);
        }
        return titles;
    }
};

TEST_F(StoryTest, EachCutsceneLeavesThePartyAndTheChapterAsTheStoryTells) {
    // The rows must stay in story order, as one state runs through them all. The chapter is the
    // one held after the cutscene, so a step from 5 to 7 takes in whatever reach set on the way.
    // In "sandLandGarden" the fourth member returns to the third seat and the fifth, who held it,
    // goes to the bench: "12..3.." becomes "12.3b..".
    const std::tuple<const char*, unsigned, const char*> story[] = {
        {"prisonBargeStorageRoom", 1, "123...."},
        {"prisonBargeTopDeck", 1, "123...."},
        {"brokenBargeSquid", 1, "123...."},
        {"brokenBargeBelly", 2, "123...."},
        {"deepForest", 2, "123...."},
        {"forestInnerSanctum", 3, "123...."},
        {"villageInn", 4, "12.3..."},
        {"heartOfTheSwamp", 5, "12.3..."},
        {"grottoBillsPlace", 7, "12.3..."},
        {"seasideMain", 8, "12.3..."},
        {"sandLandDrain", 9, "12..3.."},
        {"sandLandGarden", 10, "12.3b.."},
        {"clifftownMain", 11, "12.3..."},
        {"clifftownPeak", 12, ".1.23.."},
        {"riverbankWaterfall", 12, ".1.23.."},
        {"darkRiverbank", 13, ".1.23.."},
        {"monsterTown", 14, ".1.23.."},
        {"mountainCaveTop", 15, ".1.23.."},
        {"cabinOutside", 16, "1.3..2."},
        {"prisonMainFloor", 16, "1.3..2."},
        {"prisonOffice", 16, "1.3..2."},
        {"sewerRoom", 18, "31b2bbb"},
        {"checkpointBase", 19, "31b2bbb"},
        {"ruinsPit", 20, "31b2bbb"},
        {"towerThroneRoom", 21, "31b2bbb"},
        {"vargoshForceCutscene", 22, "31b2bbb"},
        {"palaceInterior", 22, "31b2bbb"},
        {"queenForceCutscene", 22, "31b2bbb"},
        {"palaceThroneRoom", 23, "31b2bbb"},
    };
    for (const auto& [id, chapter, marks] : story) {
        SCOPED_TRACE(id);
        reach(id);
        EXPECT_EQ(state.gameChapter, chapter);
        EXPECT_EQ(lineUp(), marks);
        // The field's figures must follow the new line-up; the third seat is filled in every row.
        EXPECT_EQ(field.mapChar[2], party.fighters()[2]->mapAnims);

        // The party is on the world map after some cutscenes, and on the field after the others.
        const bool onField = screens.cutscenes.cutsceneType == CutsceneType::gameMap;
        // A fresh state for each row, so that nothing loaded earlier can hide a gap.
        GameState loaded;
        ASSERT_EQ(slots.save(0, state, {.onField = onField, .field = notedPlace(field)}), SaveOutcome::saved);
        EXPECT_TRUE(slots.load(0, loaded)) << "nothing that the game writes is refused";
    }
    EXPECT_EQ(state.seenCutsceneList.size(), std::size(story));
    // The same sum that "grottoBillsPlace" leaves when watched alone, so the rest of the story
    // adds nothing to it.
    EXPECT_EQ(state.money, 3000);
    EXPECT_THAT(state.keyArray,
                ElementsAre("bargeKey2", "seasideShipTicket", "prisonKey1", "prisonKey2", "ruinsGateKey", "witchKey"))
        << "Martigan's key from his box, and the cutscenes' own";
    EXPECT_THAT(openJobs(), ElementsAre("Rookie", "Strider", "Medic", "Sage", "Executioner", "Overlord", "Bandito"));
    EXPECT_EQ(state.weaponArray.back()->equipFamily, "RoyalBlade");
}

TEST_F(StoryTest, EveryJumpToAnotherLevelTakesTheDeathPointAlong) {
    const std::pair<const char*, FieldPlace> jumps[] = {{"prisonBargeTopDeck", {"prisonBarge2", 1, {-285, -705}}},
                                                        {"brokenBargeSquid", {"octowhaleBelly1", 0, {-535, -340}}},
                                                        {"grottoBillsPlace", {"seaside", 1, {-135, -40}}},
                                                        {"prisonOffice", {"fortress", 0, {0, 0}}}};
    for (const auto& [id, place] : jumps) {
        watch(id);
        // The party's place and its death point are checked apart: if only the first moved, a
        // defeat would lead back to the level just left.
        EXPECT_EQ(notedPlace(field), place) << id;
        EXPECT_EQ(deathPlace(field), place) << id;
        EXPECT_EQ(field.currentLevel.levelName, place.levelName);
    }
}

/// The field sets out from them, so a start that only a later step of the story leads to is not ground yet.
TEST_F(StoryTest, TheFieldIsHandedTheLandingsThatTheStoryHasOpened) {
    // Chapter and milestone both count. The fortress landing at {240, 160} is closed in chapter 16
    // until the escape, open after it, and closed again in chapter 17, when {1110, 1150} takes its
    // place.
    struct Case {
        unsigned chapter;
        const char* done;  ///< a cutscene, or null
        Landing landing;
        bool open;
    };
    const Case cases[] = {
        {1, nullptr, openingLanding(), true},
        {2, nullptr, openingLanding(), false},
        {1, nullptr, {"prisonBarge1", 4, {640, 411}}, true},  // by the world map
        {1, nullptr, {"prisonBarge2", 1, {525, 865}}, false},
        {1, "bargeBreaksApart", {"prisonBarge2", 1, {525, 865}}, true},
        {16, "deathToTheExecutioner", {"fortress", 0, {240, 160}}, false},
        {16, "escapeFromThePrison", {"fortress", 0, {240, 160}}, true},
        {17, "escapeFromThePrison", {"fortress", 0, {240, 160}}, false},
        {17, "escapeFromThePrison", {"fortress", 0, {1110, 1150}}, true},
    };
    const auto milestones = storyMilestones();
    for (const Case& c : cases) {
        // Built anew for each case, so that no milestone marked for one opens a landing in the
        // next.
        GameState story;
        setUpNewGame(story);
        story.gameChapter = c.chapter;
        if (c.done) markDone(*findRow(milestones, &Milestone::name, c.done), story);
        const auto same = [&](const Landing& l) {
            return l.levelName == c.landing.levelName && l.floor == c.landing.floor && l.place == c.landing.place;
        };
        EXPECT_EQ(std::ranges::any_of(openLandings(story), same), c.open)
            << c.landing.levelName << " in chapter " << c.chapter << " after " << (c.done ? c.done : "nothing");
    }
    state.gameChapter = 16;
    markDone(*findRow(milestones, &Milestone::name, "escapeFromThePrison"), state);
    // The story is moved on before the hub continues, so the field must be given the list for this
    // state and not keep an older one.
    hub.continueAt({});
    EXPECT_EQ(field.landings.size(), openLandings(state).size());
}

TEST_F(StoryTest, SeasideHearsAtOnceThatTheBanditKingHasFallen) {
    state.gameChapter = 6;
    watch("grottoBillsPlace");
    EXPECT_EQ(state.gameChapter, 7);
    ASSERT_NE(field.currentLevel.person("npc7"), nullptr);
    EXPECT_EQ(field.currentLevel.person("npc7")->talk, "npc7.later") << "the captain thanks the party";
}

TEST_F(StoryTest, ThoseWhoJoinOrReturnAreBroughtUpToTheirCompanions) {
    // The levels are set far apart to show whom each newcomer is measured against: Lulu's 7 is one
    // below Ilvane's 8, Billix's 14 one below Kestro's 15.
    party.Ilvane.charLevel = 8;
    party.Kestro.charLevel = 15;
    party.Billix.currentHP = 1;
    watch("villageInn");
    EXPECT_EQ(party.Lulu.charLevel, 7);
    EXPECT_EQ(party.Billix.currentHP, party.Billix.hp) << "the world map heals even those who are away";

    watch("sandLandDrain");
    EXPECT_EQ(party.Billix.charLevel, 14);
    EXPECT_EQ(party.Lulu.charLevel, 9);
    EXPECT_EQ(party.Lulu.currentSP, 475);

    // Her full hit points before she joins; ending above them shows that the new levels raised her
    // and that the gain was filled in.
    const double hitPoints = party.Rizevira.hp;
    watch("cabinOutside");
    EXPECT_EQ(party.Rizevira.charLevel, 22);
    EXPECT_EQ(party.Rizevira.currentSP, 450);
    EXPECT_EQ(party.Rizevira.nextLevelXP, 2200);
    EXPECT_GT(party.Rizevira.currentHP, hitPoints);
}

TEST_F(StoryTest, AFloorWithoutACutsceneRepeatsNoOldOutcome) {
    watch("grottoBillsPlace");
    // The last cutscene's outcome is still at hand when the field asks again. Carrying it out
    // twice would make the money 6000 and list "billDefeated" a second time.
    fieldAsks(GameMapStatus::cutsceneGo);
    hub.hubMasterController();
    EXPECT_EQ(state.money, 3000);
    EXPECT_THAT(state.seenCutsceneList, ElementsAre("billDefeated"));
    EXPECT_NE(h.mixer.theme(), nullptr) << "the field is back";
}

TEST_F(StoryTest, AfterTheEpilogueTheGameGoesOnAtTheWorldMap) {
    state.gameChapter = 23;
    watch("theGate");
    EXPECT_EQ(screens.newMovie.currentStatus, MovieStatus::processing);
    // The condition also acts: each time it is tested it taps the screen once, which carries the
    // movie forward until the world map is active.
    EXPECT_TRUE(h.runUntil([&] {
        h.tap(Point{240, 100});
        return screens.worldMap.worldMapStatus == WorldMapStatus::active;
    }));
    EXPECT_FALSE(screens.newMovie.view->shown());
    EXPECT_EQ(h.shown("keepersGate").size(), 1);
}

}  // namespace
}  // namespace rudi

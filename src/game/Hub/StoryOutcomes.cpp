#include "game/Hub/StoryOutcomes.h"

#include <optional>
#include <vector>

#include "game/FieldPlace.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/GeneralClasses/Span.h"
#include "screens/GameMap/GameMapClass.h"
#include "screens/GameMap/StoryLandings.h"

namespace rudi {
namespace {

using enum PartySlot;

/// A member's book comes and goes from the magic library with its owner.
void setJoined(CharacterClass& member, bool joined) {
    member.charAvailable = member.book->bookAvailable = joined;
}

/// Whoever held the slot steps back to the bench.
void join(Party& party, CharacterClass& member, PartySlot slot) {
    for (CharacterClass& other : party.charRoster) {
        if (slot != inactive && other.charActiveStatus == slot) other.charActiveStatus = inactive;
    }
    setJoined(member, true);
    member.charActiveStatus = slot;
}

void leave(CharacterClass& member) {
    setJoined(member, false);
    member.charActiveStatus = inactive;
}

/// Leaves `nextLevelXP` alone, so the next level comes sooner than it would by the usual curve.
void setLevel(CharacterClass& member, double level) {
    member.charLevel = kLevels.clamp(level);
    member.setCharacterStats();
}

/// What an outcome may change besides the party, its keys, its chapter and its place.
struct Story {
    GameState& state;
    GameMapClass& field;

    void openJob(std::string_view jobTitle) { state.catalogue.job(jobTitle).jobAvailable = true; }
};

/// The steps of an outcome run in the order of the columns: the party, the chapter, the key, the rest. The jump to
/// another level, if any, comes last, as `storyJumpOf` has it.
struct Outcome {
    std::string_view cutsceneName;
    void (*moveParty)(Party&) = nullptr;
    unsigned chapter = 0;  ///< assigned; 0 leaves it
    std::string_view key;
    void (*rest)(Story&) = nullptr;
};

// In the order of the story.
// clang-format off
constexpr Outcome kOutcomes[] = {
    {.cutsceneName = "meetTheFirstGuru", .rest = [](Story& s) {
        for (const char* job : {"Strider", "Sage", "Medic"}) s.openJob(job);
    }},
    {.cutsceneName = "meetLulu", .moveParty = [](Party& p) {
        leave(p.Rizevira);
        join(p, p.Lulu, char3);
        setLevel(p.Lulu, p.Ilvane.charLevel - 1);
    }},
    // Nothing else sets chapter 7, and without it Seaside would still talk of the blockade that the party has just
    // broken.
    {.cutsceneName = "billDefeated", .chapter = 7, .key = "seasideShipTicket", .rest = [](Story& s) {
        kCounts.add(s.state.money, 3000);
        s.openJob("Bandito");
    }},
    {.cutsceneName = "luluGetsGrabbed", .moveParty = [](Party& p) {
        leave(p.Lulu);
        setLevel(p.Lulu, p.Lulu.charLevel + 2);
        kCounts.add(p.Lulu.currentSP, 100);
        join(p, p.Billix, char3);
        setLevel(p.Billix, p.Kestro.charLevel - 1);
    }, .rest = [](Story& s) { s.field.GameMapLevelLoader(); }},
    {.cutsceneName = "deadGhostPrincess", .moveParty = [](Party& p) {
        join(p, p.Lulu, char3);
        p.Billix.charActiveStatus = inactive;
    }},
    {.cutsceneName = "farewellToBillix", .moveParty = [](Party& p) { setJoined(p.Billix, false); }},
    {.cutsceneName = "vanyPrincessReveal", .moveParty = [](Party& p) {
        leave(p.Rizevira);
        leave(p.Kestro);
        leave(p.Vondermeat);
        join(p, p.Ilvane, char1);
        join(p, p.Lulu, char2);
        join(p, p.Billix, char3);
    }},
    {.cutsceneName = "saveMonstertown", .chapter = 13},
    {.cutsceneName = "cuddlesAndTheWitch", .chapter = 14, .rest = [](Story& s) { s.openJob("Overlord"); }},
    {.cutsceneName = "iceGigant", .chapter = 15},
    {.cutsceneName = "oz", .moveParty = [](Party& p) {
        leave(p.Lulu);
        leave(p.Billix);
        leave(p.Ilvane);
        join(p, p.Kestro, char1);
        join(p, p.Vondermeat, char2);
        join(p, p.Rizevira, char3);
        p.Vondermeat.setCharacterStats();
        setLevel(p.Rizevira, 22);
        kCounts.add(p.Rizevira.currentSP, 350);
        p.Rizevira.nextLevelXP = 2200;
    }},
    {.cutsceneName = "deathToTheExecutioner", .key = "prisonKey1", .rest = [](Story& s) { s.openJob("Executioner"); }},
    {.cutsceneName = "escapeFromThePrison", .key = "prisonKey2"},
    {.cutsceneName = "sewerEscape", .moveParty = [](Party& p) {
        for (CharacterClass& member : p.charRoster) join(p, member, inactive);
        p.Ilvane.charActiveStatus = char1;
        p.Lulu.charActiveStatus = char2;
        p.Kestro.charActiveStatus = char3;
    }},
    {.cutsceneName = "theRelicIsDead", .key = "ruinsGateKey"},
    {.cutsceneName = "vargoshIsDead", .key = "witchKey", .rest = [](Story& s) {
        s.state.weaponArray.push_back(&s.state.catalogue.weapon("RoyalBlade"));
    }},
};
// clang-format on

const Outcome* outcomeOf(std::string_view cutsceneName) {
    return findRow(kOutcomes, &Outcome::cutsceneName, cutsceneName);
}

}  // namespace

void applyStoryOutcome(std::string_view cutsceneName, GameState& state, GameMapClass& field) {
    if (const Outcome* outcome = outcomeOf(cutsceneName)) {
        moveParty(cutsceneName, state.party);
        // The field's copy too, because a jump builds the people of the new floor from it.
        if (outcome->chapter != 0) state.gameChapter = field.progress.gameChapter = outcome->chapter;
        if (!outcome->key.empty()) state.keyArray.emplace_back(outcome->key);
        Story story{state, field};
        if (outcome->rest) outcome->rest(story);
    }
    if (const Landing* jump = storyJumpOf(cutsceneName)) loadLevelAt(field, placeOf(*jump));
}

OutcomeMarks outcomeMarks(std::string_view cutsceneName) {
    const Landing* jump = storyJumpOf(cutsceneName);
    OutcomeMarks marks{.jump = jump ? std::optional(*jump) : std::nullopt};
    if (const Outcome* outcome = outcomeOf(cutsceneName)) {
        marks.key = outcome->key;
        marks.chapter = outcome->chapter;
        marks.movesParty = outcome->moveParty != nullptr;
    }
    return marks;
}

void moveParty(std::string_view cutsceneName, Party& party) {
    const Outcome* outcome = outcomeOf(cutsceneName);
    if (!outcome || !outcome->moveParty) return;
    outcome->moveParty(party);
    party.mendLineUp();
}

}  // namespace rudi

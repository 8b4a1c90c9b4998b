#include "game/Hub/StoryOutcomes.h"

#include <algorithm>

#include "game/FieldPlace.h"
#include "records/GeneralClasses/Lookup.h"
#include "records/GeneralClasses/Span.h"
#include "screens/GameMap/GameMapClass.h"

namespace rudi {
namespace {

using enum PartySlot;

constexpr unsigned kShipsSailChapter = 7;

// Where cutscenes carry the party.
constexpr Landing kBrokenBargeDeck{"prisonBarge2", 1, {525, 865}};
constexpr Landing kSquidIntestines{"octowhaleBelly1", 0, {775, 500}};
constexpr Landing kSeasideFishery{"seaside", 1, {375, 200}};
constexpr Landing kFortressExterior{"fortress", 0, {240, 160}};

constexpr Landing kStoryLandings[] = {kOpeningLanding, kBrokenBargeDeck, kSquidIntestines, kSeasideFishery,
                                      kFortressExterior};

/// A member's book comes and goes from the magic library with its owner.
void setJoined(CharacterClass& member, bool joined) {
    member.charAvailable = member.book->bookAvailable = joined;
}

/// What an outcome may change, and the steps that several of them share.
struct Story {
    GameState& state;
    Party& party;
    GameMapClass& field;

    void openJob(std::string_view jobTitle) { state.catalogue.job(jobTitle).jobAvailable = true; }
    void gainKey(std::string_view key) { state.keyArray.emplace_back(key); }
    void jumpTo(const Landing& landing) { loadLevelAt(field, placeOf(landing)); }

    /// Whoever held the slot steps back to the bench.
    void join(CharacterClass& member, PartySlot slot) {
        for (CharacterClass& other : party.charRoster) {
            if (slot != inactive && other.charActiveStatus == slot) other.charActiveStatus = inactive;
        }
        setJoined(member, true);
        member.charActiveStatus = slot;
    }

    /// The story moves the party that it made itself. One that a load brought arranged otherwise may be left with a
    /// slot empty, which the first member on the bench then takes, so that three still fight and the game can save.
    void fillVacantSlots() {
        const auto benched = [](const CharacterClass& member) {
            return member.charAvailable && member.charActiveStatus == inactive;
        };
        const auto fighters = party.fighters();
        for (std::size_t i = 0; i < kFighterCount; ++i) {
            const auto stepsIn = std::ranges::find_if(party.charRoster, benched);
            if (!fighters[i] && stepsIn != party.charRoster.end())
                stepsIn->charActiveStatus = static_cast<PartySlot>(i);
        }
    }
};

void leave(CharacterClass& member) {
    setJoined(member, false);
    member.charActiveStatus = inactive;
}

/// Leaves `nextLevelXP` alone, so the next level comes sooner than it would by the usual curve.
void setLevel(CharacterClass& member, double level) {
    member.charLevel = kLevels.clamp(level);
    member.setCharacterStats();
}

struct Outcome {
    std::string_view cutsceneName;
    void (*apply)(Story&);
};

// In the order of the story.
// clang-format off
constexpr Outcome kOutcomes[] = {
    {"bargeBreaksApart", [](Story& s) { s.jumpTo(kBrokenBargeDeck); }},
    {"swallowedBySquid", [](Story& s) { s.jumpTo(kSquidIntestines); }},
    {"meetTheFirstGuru", [](Story& s) {
        for (const char* job : {"Strider", "Sage", "Medic"}) s.openJob(job);
    }},
    {"meetLulu", [](Story& s) {
        leave(s.party.Rizevira);
        s.join(s.party.Lulu, char3);
        setLevel(s.party.Lulu, s.party.Ilvane.charLevel - 1);
    }},
    // Nothing else sets chapter 7, and without it Seaside would still talk of the blockade that the party has just
    // broken. The field's copy is set too, because the jump builds Seaside's people from it.
    {"billDefeated", [](Story& s) {
        s.state.gameChapter = s.field.progress.gameChapter = kShipsSailChapter;
        s.gainKey("seasideShipTicket");
        s.state.money += 3000;
        s.openJob("Bandito");
        s.jumpTo(kSeasideFishery);
    }},
    {"luluGetsGrabbed", [](Story& s) {
        leave(s.party.Lulu);
        setLevel(s.party.Lulu, s.party.Lulu.charLevel + 2);
        kCounts.add(s.party.Lulu.currentSP, 100);
        s.join(s.party.Billix, char3);
        setLevel(s.party.Billix, s.party.Kestro.charLevel - 1);
        s.field.GameMapLevelLoader();
    }},
    {"deadGhostPrincess", [](Story& s) {
        s.join(s.party.Lulu, char3);
        s.party.Billix.charActiveStatus = inactive;
    }},
    {"farewellToBillix", [](Story& s) { setJoined(s.party.Billix, false); }},
    {"vanyPrincessReveal", [](Story& s) {
        leave(s.party.Rizevira);
        leave(s.party.Kestro);
        leave(s.party.Vondermeat);
        s.join(s.party.Ilvane, char1);
        s.join(s.party.Lulu, char2);
        s.join(s.party.Billix, char3);
    }},
    {"saveMonstertown", [](Story& s) { s.state.gameChapter = 13; }},
    {"cuddlesAndTheWitch", [](Story& s) {
        s.openJob("Overlord");
        s.state.gameChapter = 14;
    }},
    {"iceGigant", [](Story& s) { s.state.gameChapter = 15; }},
    {"oz", [](Story& s) {
        leave(s.party.Lulu);
        leave(s.party.Billix);
        leave(s.party.Ilvane);
        s.join(s.party.Kestro, char1);
        s.join(s.party.Vondermeat, char2);
        s.join(s.party.Rizevira, char3);
        s.party.Vondermeat.setCharacterStats();
        setLevel(s.party.Rizevira, 22);
        kCounts.add(s.party.Rizevira.currentSP, 350);
        s.party.Rizevira.nextLevelXP = 2200;
    }},
    {"deathToTheExecutioner", [](Story& s) {
        s.openJob("Executioner");
        s.gainKey("prisonKey1");
    }},
    {"escapeFromThePrison", [](Story& s) {
        s.gainKey("prisonKey2");
        s.jumpTo(kFortressExterior);
    }},
    {"sewerEscape", [](Story& s) {
        for (CharacterClass& member : s.party.charRoster) s.join(member, inactive);
        s.party.Ilvane.charActiveStatus = char1;
        s.party.Lulu.charActiveStatus = char2;
        s.party.Kestro.charActiveStatus = char3;
    }},
    {"theRelicIsDead", [](Story& s) { s.gainKey("ruinsGateKey"); }},
    {"vargoshIsDead", [](Story& s) {
        s.gainKey("witchKey");
        s.state.weaponArray.push_back(&s.state.catalogue.weapon("RoyalBlade"));
    }},
};
// clang-format on

}  // namespace

void applyStoryOutcome(std::string_view cutsceneName, GameState& state, GameMapClass& field) {
    Story story{state, state.party, field};
    if (const Outcome* outcome = findRow(kOutcomes, &Outcome::cutsceneName, cutsceneName)) {
        outcome->apply(story);
        story.fillVacantSlots();
    }
}

std::span<const Landing> storyLandings() {
    return kStoryLandings;
}

}  // namespace rudi

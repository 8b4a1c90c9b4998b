/*
 * Answers who is in the party and who fights, and keeps the three fighter slots filled. The
 * line-up lives in each member's `charActiveStatus`: `fighters` gathers it into an array by slot,
 * `lineUpFault` checks it, and `mendLineUp` rewrites it, so no second list here can fall out of
 * step.
 */
#include "records/Character/Party.h"

#include <algorithm>

#include "records/Catalogue.h"
#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

template <typename Member, typename Roster>
std::array<Member*, kFighterCount> bySlot(Roster& roster) {
    std::array<Member*, kFighterCount> fighters{};
    for (Member& member : roster) {
        // The slot's enumerator value is the index below, so a benched member must be passed over
        // before the cast; the array has room for the three slots and no more.
        if (member.charActiveStatus == PartySlot::inactive) continue;
        fighters[static_cast<std::size_t>(member.charActiveStatus)] = &member;
    }
    return fighters;
}

}  // namespace

// clang-format off
Party::Party(const Catalogue& catalogue) : charRoster{{
  // name               walk clip             portrait                 voice                   own pace
    {"Kestro",          "KestroWalk",         "PortraitF",             "SFX/FrogVoice2.mp3",   0.8},
    {"Ilvane",          "VanyWalk",           "PortraitK",             "SFX/GirlVoice1.mp3",   0.6},
    {"Rizevira",        "RizeviraWalk",       "PortraitM",             "SFX/BigGuyGrunt1.mp3", 1},
    {"Lulu",            "LuluWalk",           "PortraitL",             "SFX/GirlVoice5.mp3",   0.8},
    {"Billix",          "BillixWalk",         "PortraitB",             "SFX/FrogGrunt2.mp3",   1},
    {"Vondermeat",      "VondermeatWalk",     "PortraitVDM",           "SFX/BigGuyVocal2.mp3", 1},
    {"Spirit Princess", "SpiritPrincessWalk", "PortraitGhostPrincess", "SFX/GirlVoice1.mp3",   1},
}} {
    // clang-format on
    for (CharacterClass& member : charRoster) member.charSkill.fill(&catalogue.emptySkill);
}

CharacterClass& Party::member(std::string_view charName) {
    return required(findRow(charRoster, &CharacterClass::charName, charName), charName);
}

std::array<CharacterClass*, kFighterCount> Party::fighters() {
    return bySlot<CharacterClass>(charRoster);
}

std::array<const CharacterClass*, kFighterCount> Party::fighters() const {
    return bySlot<const CharacterClass>(charRoster);
}

std::optional<std::string_view> Party::lineUpFault() const {
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        // Counted in the roster and not looked up in `fighters`, because that array keeps just one
        // of two members on the same slot and would hide the clash.
        const auto holders =
            std::ranges::count(charRoster, static_cast<PartySlot>(slot), &CharacterClass::charActiveStatus);
        if (holders == 0) return "a vacant party slot";
        if (holders > 1) return "a party slot that two members hold";
    }
    for (const CharacterClass& member : charRoster) {
        if (member.charActiveStatus != PartySlot::inactive && !member.charAvailable)
            return "a fighter who has not joined";
    }
    return std::nullopt;
}

void Party::mendLineUp() {
    for (CharacterClass& member : charRoster) {
        if (!member.charAvailable) member.charActiveStatus = PartySlot::inactive;
    }
    const auto benched = [](const CharacterClass& member) {
        return member.charAvailable && member.charActiveStatus == PartySlot::inactive;
    };
    // Taken after the benching above, so the slot of a fighter who has just left reads as null and
    // is filled below.
    const auto holders = fighters();
    for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
        // The search starts afresh for each slot, because a member placed in one is no longer
        // benched. With two slots empty and Lulu and Billix on the bench, Lulu gets the first and
        // Billix the second. If the bench is empty, the slot stays vacant.
        const auto stepsIn = std::ranges::find_if(charRoster, benched);
        if (!holders[slot] && stepsIn != charRoster.end()) stepsIn->charActiveStatus = static_cast<PartySlot>(slot);
    }
}

}  // namespace rudi

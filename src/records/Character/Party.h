#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "records/Character/CharacterClass.h"

namespace rudi {

class Catalogue;

inline constexpr std::size_t kRosterSize = 7;
inline constexpr std::size_t kFighterCount = 3;

/// Owns the seven members for the whole run. They start with their names, clips, voices and free skill slots; a new
/// game or a load gives them everything else.
class Party {
public:
    /// The catalogue must outlive the party.
    explicit Party(const Catalogue& catalogue);
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    /// Every loop over the party and every group of save keys follows this order.
    std::array<CharacterClass, kRosterSize> charRoster;

    CharacterClass& Kestro = charRoster[0];
    CharacterClass& Ilvane = charRoster[1];
    CharacterClass& Rizevira = charRoster[2];
    CharacterClass& Lulu = charRoster[3];
    CharacterClass& Billix = charRoster[4];
    CharacterClass& Vondermeat = charRoster[5];
    CharacterClass& SpiritPrincess = charRoster[6];

    /// The member with that `charName`. Throws `std::out_of_range` if there is none.
    CharacterClass& member(std::string_view charName);

    /// The members in the slots `char1` to `char3`; null where a slot is vacant. Should two members claim one slot,
    /// the later in the roster has it.
    std::array<CharacterClass*, kFighterCount> fighters();
    std::array<const CharacterClass*, kFighterCount> fighters() const;

    // The line-up rule, which every change of the party keeps and every save must meet: each of the slots `char1` to
    // `char3` is held by one member, and every fighter has joined. Who has joined is the story's to say. The story's
    // changes and the loader share it.

    /// What breaks the rule, or nothing.
    std::optional<std::string_view> lineUpFault() const;
    /// Benches a fighter who has left, then fills each empty slot with the first joined member on the bench. The
    /// story's own party needs none of it; a party that a save arranged otherwise keeps to the rule where it can.
    void mendLineUp();
};

}  // namespace rudi

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Book/BookClass.h"
#include "records/Equip/EquipClass.h"
#include "records/Job/JobClass.h"
#include "records/Skill/SkillClass.h"

namespace rudi {

/// A member's place in the party. The first three fight, and `char1` also walks the field.
enum class PartySlot { char1, char2, char3, inactive };

/// The slot's word in a save, and the way back.
std::string nameOf(PartySlot slot);
std::optional<PartySlot> partySlotNamed(std::string_view name);

inline constexpr std::size_t kSkillSlotCount = 3;
inline constexpr unsigned kMaxChargeLevel = 3;

/// One party member. Screens work on the party's own seven records, so whatever they write is game state at once.
/// The pointers lead into the catalogue; a new game or a load sets job, weapon, accessories and book.
struct CharacterClass {
    // Who the member is: set by the party and never changed.
    std::string charName;
    std::string mapAnims;      ///< class name of the walk clip
    std::string charPortrait;  ///< class name of the portrait clip
    std::string hitSound;      ///< path of the voice heard when a foe lands a blow
    double ownTweenSpeed = 1;  ///< the member's pace in a job that sets none

    // Progress.
    PartySlot charActiveStatus = PartySlot::inactive;
    bool charAvailable = false;  ///< has joined
    double charLevel = 1;
    double currentHP = 0;
    unsigned chargeLevel = 0;  ///< carried from battle to battle, never saved
    double currentXP = 0;
    double nextLevelXP = 0;
    double totalXP = 0;  ///< only passes through saves
    double currentSP = 0;

    // Bonuses from level-up picks and passive skills.
    double charRawHP = 0;
    double charRawPow = 0;
    double charRawDef = 0;
    double charRawMind = 0;
    double charRawRes = 0;
    double charRawSpeed = 0;
    double charRawXP = 0;    ///< a battle's experience is multiplied by one plus this
    unsigned charRawSP = 0;  ///< extra skill points for each won battle

    // Choices.
    JobClass* charJob = nullptr;
    EquipClass* charWeapon = nullptr;
    std::array<EquipClass*, 2> acc{};
    BookClass* book = nullptr;
    std::vector<const SkillClass*> charSkillList;                ///< everything learned
    std::vector<const SkillClass*> charActiveSkillList;          ///< learned active skills that are in no slot
    std::array<const SkillClass*, kSkillSlotCount> charSkill{};  ///< never null: a free slot holds an empty skill

    // Derived by `setCharacterStats`. Items with drawbacks can bring a statistic to zero or below, but for the maximum
    // of hit points, which is at least 1, and speed, which lies between 1 and 50.
    double hp = 0;
    double pow = 0;
    double def = 0;
    double mind = 0;
    double res = 0;  ///< clarity
    double speed = 0;
    unsigned moneyBonus = 0;
    bool counterAttack = false;
    double counterChance = 0;
    double perfectSwingChance = 0;
    double perfectSwingDmg = 0;
    std::string charAnimSet;  ///< class name of the battle clip; empty while the member is inactive
    double tweenSpeed = 1;    ///< seconds of a leap towards a foe, and of the leap back
    std::string attackSound;  ///< path of the weapon's sound

    /// Heroes resist nothing; only their defense and clarity shield them.
    static constexpr double physicalResist = 0;
    static constexpr double magicResist = 0;

    /// Derives the statistics from level, job, raw bonuses and worn items. Call it after changing any of those or the
    /// party slot. It never heals: it only lowers `currentHP` to the new maximum.
    void setCharacterStats();

    void heal() { currentHP = hp; }

    bool hasLearned(const SkillClass& skill) const;

    /// True if the skill is new to the member and the skill points suffice.
    bool canLearn(const SkillClass& skill) const;

    /// Pays for the skill and gains it: a passive raises the statistics at once, an active waits for a slot.
    /// Does nothing unless `canLearn`.
    void learn(const SkillClass& skill);

    /// Moves `skill` from `charActiveSkillList` into `charSkill[slot]`; a skill that was there goes to the end of that
    /// list. Does nothing if `skill` is not in the list.
    void slotSkill(std::size_t slot, const SkillClass& skill);

    /// How many slots hold a real skill.
    unsigned charSkillCount() const;
};

}  // namespace rudi

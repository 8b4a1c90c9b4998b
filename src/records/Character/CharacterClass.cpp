#include "records/Character/CharacterClass.h"

#include <algorithm>

#include "records/GeneralClasses/Span.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

constexpr std::array kSlotNames = {"char1", "char2", "char3", "inactive"};
/// The fastest a member may be, and the slowest, which keeps a turn within the time line's reach. Drawbacks take no
/// one below 6: a Rookie of level 1 with the firstborn, whose speed is -4, and no raw bonus.
constexpr double kMaxSpeed = 50;
constexpr double kLeastSpeed = 1;
/// The least maximum of hit points. The heaviest drawbacks, the black raven's and two contracts' 240, take a Bandito
/// below it up to level 30, and a member whose maximum is below 1 would be fallen again by every heal.
constexpr double kLeastHP = 1;
constexpr std::string_view kSpiritPrincess = "Spirit Princess";

/// The library has one battle clip for each member in each job, named by these patterns.
std::string battleClipName(const std::string& charName, const std::string& jobTitle) {
    if (charName == kSpiritPrincess) {
        return jobTitle == "Bandito" ? "BanditoSpiritPrincessAnimSet" : "SpiritPrincess" + jobTitle;
    }
    if (jobTitle == "Rookie") return charName + "BasicAnimSet";
    if (jobTitle == "Executioner" && charName == "Lulu") return "ExecutionerLuluAnimSet2";
    return jobTitle + charName + "AnimSet";
}

/// No job changes the Spirit Princess's pace.
double leapSeconds(const CharacterClass& member) {
    if (member.charName == kSpiritPrincess) return member.ownTweenSpeed;
    return member.charJob->jobTweenSpeed.value_or(member.ownTweenSpeed);
}

}  // namespace

std::string nameOf(PartySlot slot) {
    return kSlotNames.at(static_cast<std::size_t>(slot));
}

std::optional<PartySlot> partySlotNamed(std::string_view name) {
    const auto found = std::find(kSlotNames.begin(), kSlotNames.end(), name);
    if (found == kSlotNames.end()) return std::nullopt;
    return static_cast<PartySlot>(found - kSlotNames.begin());
}

void CharacterClass::setCharacterStats() {
    const JobClass& job = *charJob;
    counterAttack = job.counterAttack;
    counterChance = job.counterChance;
    perfectSwingChance = job.perfectSwingChance;
    perfectSwingDmg = job.perfectSwingDmg;

    // The order of the terms matters: a sum that lands a hair below a half rounds down.
    const auto worn = [this](int EquipClass::*bonus) { return charWeapon->*bonus + acc[0]->*bonus + acc[1]->*bonus; };
    hp = roundHalfUp(charLevel * 8 * job.jobModHP + worn(&EquipClass::equipHP) + charRawHP + 55);
    hp = std::max(hp, kLeastHP);
    pow = roundHalfUp((charLevel * 3 + charRawPow) * job.jobModPower + worn(&EquipClass::equipPower) + 6);
    def = roundHalfUp((charLevel * 2 + charRawDef) * job.jobModDefense + worn(&EquipClass::equipDefense) + 4);
    mind = roundHalfUp((charLevel * 3 + charRawMind) * job.jobModMind + worn(&EquipClass::equipMind) + 6);
    res = roundHalfUp((charLevel * 2 + charRawRes) * job.jobModClarity + worn(&EquipClass::equipClarity) + 4);
    speed = roundHalfUp((charLevel * 0.25 + charRawSpeed) * job.jobModSpeed + worn(&EquipClass::equipSpeed) + 10);
    speed = std::clamp(speed, kLeastSpeed, kMaxSpeed);
    currentHP = std::min(currentHP, hp);
    moneyBonus = acc[0]->equipMoneyBonus + acc[1]->equipMoneyBonus;

    const bool fights = charActiveStatus != PartySlot::inactive;
    charAnimSet = fights ? battleClipName(charName, job.jobTitle) : "";
    tweenSpeed = fights ? leapSeconds(*this) : 1;
    attackSound = charWeapon->equipSFX;
}

bool CharacterClass::hasLearned(const SkillClass& skill) const {
    return std::find(charSkillList.begin(), charSkillList.end(), &skill) != charSkillList.end();
}

bool CharacterClass::canLearn(const SkillClass& skill) const {
    return !hasLearned(skill) && currentSP >= skill.skillSPCost;
}

void CharacterClass::learn(const SkillClass& skill) {
    if (!canLearn(skill)) return;
    currentSP -= skill.skillSPCost;
    charSkillList.push_back(&skill);
    if (!skill.isPassive()) {
        charActiveSkillList.push_back(&skill);
        return;
    }
    kRawBonuses.add(charRawHP, skill.skillHP);
    kRawBonuses.add(charRawPow, skill.skillPow);
    kRawBonuses.add(charRawDef, skill.skillDef);
    kRawBonuses.add(charRawMind, skill.skillMind);
    kRawBonuses.add(charRawRes, skill.skillRes);
    kRawBonuses.add(charRawSpeed, skill.skillSpeed);
    kCounts.add(charRawXP, skill.skillXP);
    kCounts.add(charRawSP, skill.skillSP);
    setCharacterStats();
}

void CharacterClass::slotSkill(std::size_t slot, const SkillClass& skill) {
    const SkillClass* replaced = charSkill.at(slot);
    if (std::erase(charActiveSkillList, &skill) == 0) return;
    if (!replaced->isEmpty()) charActiveSkillList.push_back(replaced);
    charSkill[slot] = &skill;
}

unsigned CharacterClass::charSkillCount() const {
    const auto isReal = [](const SkillClass* skill) { return !skill->isEmpty(); };
    return static_cast<unsigned>(std::count_if(charSkill.begin(), charSkill.end(), isReal));
}

}  // namespace rudi

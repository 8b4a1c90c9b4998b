#pragma once

#include <string_view>
#include <vector>

#include "records/Book/BookClass.h"
#include "records/Equip/EquipClass.h"
#include "records/Job/JobClass.h"
#include "records/Skill/SkillClass.h"

namespace rudi {

/// Owns every skill, job, item and book for the whole run (the spells, which hold no state, are `allSpells`).
/// Heroes and lists point into it, so its lists are never resized or reordered.
///
/// The plain look-ups are for keys written in the code and throw `std::out_of_range` on a miss. The `find` ones are for
/// keys that come from a save and answer null.
class Catalogue {
public:
    Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    /// Every skill that a job offers. A loaded game lists a member's learned skills in this order.
    const std::vector<SkillClass> totalSkillArray;
    /// What a free skill slot holds. One serves every slot of every member: a card is drawn afresh wherever a skill
    /// is shown, so no slot needs a filler of its own.
    const SkillClass emptySkill;
    /// Rookie, Strider, Medic, Sage, Executioner, Animalgus, Ancient, Overlord, WraithKnight, Bandito.
    std::vector<JobClass> allJobArray;
    /// An item's position is the id by which chests, quests and shops name it.
    std::vector<EquipClass> allEquipArray;
    /// A book's position is the id by which quests name it.
    std::vector<BookClass> allBookArray;

    JobClass& job(std::string_view jobTitle);
    const JobClass& job(std::string_view jobTitle) const;
    const SkillClass& skill(std::string_view skillName) const;
    EquipClass& weapon(std::string_view equipFamily);
    const EquipClass& weapon(std::string_view equipFamily) const;
    EquipClass& accessory(std::string_view equipName);
    BookClass& book(std::string_view bookName);
    const BookClass& book(std::string_view bookName) const;

    JobClass* findJob(std::string_view jobTitle);
    const SkillClass* findSkill(std::string_view skillName) const;
    EquipClass* findWeapon(std::string_view equipFamily);
    EquipClass* findAccessory(std::string_view equipName);
    BookClass* findBook(std::string_view bookName);
};

}  // namespace rudi

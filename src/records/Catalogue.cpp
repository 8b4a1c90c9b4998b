/*
 * Builds the lists of skills, jobs, items and books, and finds their records by key. Every look-up
 * ends in `findRow` on one list, for items by way of `findItem`, which also checks the type. The
 * plain look-ups pass the result through `required`, which turns a null into an exception.
 */
#include "records/Catalogue.h"

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

/// Weapons go by their family and accessories by their name; neither key finds an item of the other type.
template <typename Items>
auto* findItem(Items& items, EquipType type, std::string_view key) {
    // The type picks the field that is compared. `Items` may be const, and the pointer that comes
    // back is then const too.
    auto* item = findRow(items, type == EquipType::weapon ? &EquipClass::equipFamily : &EquipClass::equipName, key);
    // A match of the wrong type counts as a miss, and no further row is tried.
    return item && item->equipType == type ? item : nullptr;
}

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here.
// `totalSkillArray` must stay declared ahead of `allJobArray`, as `makeJobs` reads it.
Catalogue::Catalogue()
    : totalSkillArray(makeSkills()),
      emptySkill(makeEmptySkill()),
      allJobArray(makeJobs(totalSkillArray)),
      allEquipArray(makeEquipment()),
      allBookArray(makeBooks()) {}

JobClass& Catalogue::job(std::string_view jobTitle) {
    return required(findJob(jobTitle), jobTitle);
}

const JobClass& Catalogue::job(std::string_view jobTitle) const {
    // Searches the list itself, because `findJob` is not const.
    return required(findRow(allJobArray, &JobClass::jobTitle, jobTitle), jobTitle);
}

const SkillClass& Catalogue::skill(std::string_view skillName) const {
    return required(findSkill(skillName), skillName);
}

EquipClass& Catalogue::weapon(std::string_view equipFamily) {
    return required(findWeapon(equipFamily), equipFamily);
}

const EquipClass& Catalogue::weapon(std::string_view equipFamily) const {
    return required(findItem(allEquipArray, EquipType::weapon, equipFamily), equipFamily);
}

EquipClass& Catalogue::accessory(std::string_view equipName) {
    return required(findAccessory(equipName), equipName);
}

BookClass& Catalogue::book(std::string_view bookName) {
    return required(findBook(bookName), bookName);
}

const BookClass& Catalogue::book(std::string_view bookName) const {
    return required(findRow(allBookArray, &BookClass::bookName, bookName), bookName);
}

// The pointer leads into the list itself, so a change made through it is seen by every other
// holder of that job.
JobClass* Catalogue::findJob(std::string_view jobTitle) {
    return findRow(allJobArray, &JobClass::jobTitle, jobTitle);
}

const SkillClass* Catalogue::findSkill(std::string_view skillName) const {
    return findRow(totalSkillArray, &SkillClass::skillName, skillName);
}

EquipClass* Catalogue::findWeapon(std::string_view equipFamily) {
    return findItem(allEquipArray, EquipType::weapon, equipFamily);
}

EquipClass* Catalogue::findAccessory(std::string_view equipName) {
    return findItem(allEquipArray, EquipType::accessory, equipName);
}

BookClass* Catalogue::findBook(std::string_view bookName) {
    return findRow(allBookArray, &BookClass::bookName, bookName);
}

}  // namespace rudi

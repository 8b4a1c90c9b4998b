/*
 * Reads typed values out of one JSON record and resolves saved names to catalogue records. The
 * public readers go through at, listAt, textAt and their kin, which check presence and type. A
 * failed check throws DamagedRecord with the key. Readers write straight into the caller's
 * variables, so a throw can leave a target partly filled.
 */
#include "game/Save/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

using Key = RecordReader::Key;

void require(bool sound, Key key) {
    if (!sound) throw DamagedRecord(key);
}

/// Passes on a pointer or an optional that must not be empty.
auto known(auto found, Key key) {
    require(static_cast<bool>(found), key);
    return found;
}

bool asFlag(const Json& value, Key key) {
    require(value.is_boolean(), key);
    return value.get<bool>();
}

std::string asText(const Json& value, Key key) {
    require(value.is_string(), key);
    return value.get<std::string>();
}

double asNumber(const Json& value, Key key, Bounds bounds) {
    require(value.is_number(), key);
    const double number = value.get<double>();
    // Both ends are allowed, and a NaN fails because its comparisons are false.
    require(bounds.least <= number && number <= bounds.most, key);
    // Unless fractions are allowed, 3.0 passes and 2.5 is refused.
    require(bounds.fractions || number == std::floor(number), key);
    return number;
}

std::size_t timesListed(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

}  // namespace

void RecordReader::flag(Key key, bool& value) const {
    value = asFlag(at(key), key);
}

bool RecordReader::nullable(Key key, bool& present) const {
    // The single equals sign is meant: the result is both stored and returned. A missing key and
    // an explicit null both count as absent.
    return present = record_.contains(key) && !record_[key].is_null();
}

void RecordReader::flags(Key key, std::vector<bool>& values) const {
    values.clear();
    for (const Json& entry : listAt(key)) values.push_back(asFlag(entry, key));
}

void RecordReader::questStates(Key key, std::vector<QuestStatus>& states) const {
    states.clear();
    for (const std::string& name : textsAt(key)) states.push_back(*known(questStatusNamed(name), key));
    // A longer list is accepted; only a shorter one is refused.
    require(states.size() >= kQuestSlotCount, key);
}

void RecordReader::partySlot(Key key, PartySlot& slot) const {
    slot = *known(partySlotNamed(textAt(key)), key);
}

void RecordReader::job(Key key, JobClass*& job) const {
    job = known(catalogue_.findJob(textAt(key)), key);
}

void RecordReader::item(Key key, EquipClass*& item, EquipType type) const {
    const std::string name = textAt(key);
    item = known(type == EquipType::weapon ? catalogue_.findWeapon(name) : catalogue_.findAccessory(name), key);
}

void RecordReader::book(Key key, BookClass*& book) const {
    book = known(catalogue_.findBook(textAt(key)), key);
}

void RecordReader::items(Key key, std::vector<EquipClass*>& items, EquipType type) const {
    const std::vector<std::string> names = textsAt(key);
    items.clear();
    for (EquipClass& item : catalogue_.allEquipArray) {
        // Walking the catalogue puts the result in catalogue order, not saved order. A name saved
        // twice yields two pointers to the same record, and a name the catalogue lacks is passed
        // over without an error.
        if (item.equipType == type) items.insert(items.end(), timesListed(names, savedName(item)), &item);
    }
}

void RecordReader::books(Key key, std::vector<BookClass*>& books) const {
    const std::vector<std::string> names = textsAt(key);
    books.clear();
    for (BookClass& book : catalogue_.allBookArray) books.insert(books.end(), timesListed(names, book.bookName), &book);
}

// Skills come out in catalogue order, and a name listed twice counts once. Passive skills enter
// the full list but not the active one. The names are read before the lists are cleared, so a
// damaged entry leaves the member's skills as they were.
void RecordReader::learnedSkills(Key key, CharacterClass& member) const {
    const std::vector<std::string> names = textsAt(key);
    member.charSkillList.clear();
    member.charActiveSkillList.clear();
    for (const SkillClass& skill : catalogue_.totalSkillArray) {
        if (!isListed(names, skill.skillName)) continue;
        member.charSkillList.push_back(&skill);
        if (!skill.isPassive()) member.charActiveSkillList.push_back(&skill);
    }
}

void RecordReader::slottedSkill(Key key, CharacterClass& member, std::size_t slot) const {
    // An unknown skill name leaves the slot untouched, but a missing or non-text value still
    // throws.
    if (const SkillClass* skill = catalogue_.findSkill(textAt(key))) member.slotSkill(slot, *skill);
}

const Json& RecordReader::at(Key key) const {
    // The check must come first, because indexing a const JSON object with a missing key is
    // undefined behaviour.
    require(record_.contains(key), key);
    return record_[key];
}

// The reference points into the record and lasts no longer than it.
const Json& RecordReader::listAt(Key key) const {
    const Json& list = at(key);
    require(list.is_array(), key);
    return list;
}

std::string RecordReader::textAt(Key key) const {
    return asText(at(key), key);
}

double RecordReader::numberAt(Key key, Bounds bounds) const {
    return asNumber(at(key), key, bounds);
}

std::vector<std::string> RecordReader::textsAt(Key key) const {
    std::vector<std::string> texts;
    for (const Json& entry : listAt(key)) texts.push_back(asText(entry, key));
    return texts;
}

std::vector<double> RecordReader::countsAt(Key key, std::size_t length) const {
    std::vector<double> counts;
    for (const Json& entry : listAt(key)) counts.push_back(asNumber(entry, key, {}));
    // The length must match exactly: three entries where four are expected are refused, and so are
    // five.
    require(counts.size() == length, key);
    return counts;
}

}  // namespace rudi

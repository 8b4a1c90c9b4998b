/*
 * Turns typed game values into entries of one JSON object, a key per call. The save code's
 * `describe` templates take it as their `keys` argument, so a name or argument order changed here
 * has to change in `RecordReader` too. Jobs, items, books and skills are stored by name rather
 * than by pointer, and lists of them are built in `list`.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "game/GameState.h"
#include "game/Save/RecordValues.h"
#include "stage/Json.h"

namespace rudi {

/// Sets the keys of a save record. `RecordReader` has the same methods, so that one description drives both.
class RecordWriter {
public:
    using Key = const std::string&;

    explicit RecordWriter(Json& record) : record_(record) {}

    void flag(Key key, bool value) { record_[key] = value; }
    void text(Key key, const std::string& value) { record_[key] = value; }
    // The bounds go unused: a value beyond them is written as it is, and the trial load in
    // `SaveSlots::save` is what refuses it.
    void number(Key key, auto value, Bounds = {}) { record_[key] = value; }
    /// Says whether the key is to hold a value, and makes it null if not.
    bool nullable(Key key, bool present) {
        // For `currentFloor`, false leaves null and makes the description skip the floor and both
        // coordinates. True writes nothing yet, as the `number` call that follows sets the key.
        if (!present) record_[key] = nullptr;
        return present;
    }

    void flags(Key key, const std::vector<bool>& values) { record_[key] = values; }
    void texts(Key key, const std::vector<std::string>& values) { record_[key] = values; }
    void counts(Key key, const auto& values) {
        list(key, values, [](auto count) { return static_cast<std::uint64_t>(count); });
    }
    void questStates(Key key, const std::vector<QuestStatus>& states) {
        list(key, states, [](QuestStatus state) { return nameOf(state); });
    }

    void partySlot(Key key, PartySlot slot) { text(key, nameOf(slot)); }
    void job(Key key, const JobClass* job) { text(key, job->jobTitle); }
    void item(Key key, const EquipClass* item, EquipType) { text(key, savedName(*item)); }
    void book(Key key, const BookClass* book) { text(key, book->bookName); }
    void items(Key key, const std::vector<EquipClass*>& items, EquipType) {
        list(key, items, [](const EquipClass* item) { return savedName(*item); });
    }
    void books(Key key, const std::vector<BookClass*>& books) {
        list(key, books, [](const BookClass* book) { return book->bookName; });
    }

    void learnedSkills(Key key, const CharacterClass& member) { skills(key, member.charSkillList); }
    void slottedSkill(Key key, const CharacterClass& member, std::size_t slot) {
        // The pointer is followed unchecked, so a slot must point at a skill object whenever a
        // record is written.
        text(key, member.charSkill[slot]->skillName);
    }
    // The reader's method of this name does nothing, so this list has no effect on a load.
    void unreadSkills(Key key, const std::vector<const SkillClass*>& unread) { skills(key, unread); }

private:
    void skills(Key key, const std::vector<const SkillClass*>& skills) {
        list(key, skills, [](const SkillClass* skill) { return skill->skillName; });
    }
    void list(Key key, const auto& entries, auto valueOf) {
        // The array is stored before the loop, so an empty list gives `[]` and not a missing key.
        Json& values = record_[key] = Json::array();
        for (const auto& entry : entries) values.push_back(valueOf(entry));
    }

    Json& record_;
};

}  // namespace rudi

#pragma once

#include <stdexcept>

#include "game/GameState.h"
#include "game/Save/RecordValues.h"
#include "stage/Json.h"

namespace rudi {

class DamagedRecord : public std::runtime_error {
public:
    explicit DamagedRecord(const std::string& fault) : std::runtime_error("a save is damaged: " + fault) {}
};

/// Takes the values out of a save record, trusting none: a missing key, a wrong kind or an impossible value throws
/// `DamagedRecord`. It is the mirror of `RecordWriter`.
class RecordReader {
public:
    using Key = const std::string&;

    RecordReader(const Json& record, Catalogue& catalogue) : record_(record), catalogue_(catalogue) {}

    void flag(Key key, bool& value) const;
    void text(Key key, std::string& value) const { value = textAt(key); }
    template <typename Number>
    void number(Key key, Number& value, Bounds bounds = {}) const {
        value = static_cast<Number>(numberAt(key, bounds));
    }
    /// Says whether the key holds anything but null. A key that is not there holds nothing.
    bool nullable(Key key, bool& present) const;

    void flags(Key key, std::vector<bool>& values) const;
    void texts(Key key, std::vector<std::string>& values) const { values = textsAt(key); }
    template <typename Number, std::size_t length>
    void counts(Key key, std::array<Number, length>& values) const {
        const std::vector<double> stored = countsAt(key, length);
        for (std::size_t i = 0; i < length; ++i) values[i] = static_cast<Number>(stored[i]);
    }
    void questStates(Key key, std::vector<QuestStatus>& states) const;

    // A member cannot do without these, so a name that means nothing is damage.
    void partySlot(Key key, PartySlot& slot) const;
    void job(Key key, JobClass*& job) const;
    void item(Key key, EquipClass*& item, EquipType type) const;
    void book(Key key, BookClass*& book) const;

    // These come back in the catalogue's order, and a name that means nothing is passed over.
    void items(Key key, std::vector<EquipClass*>& items, EquipType type) const;
    void books(Key key, std::vector<BookClass*>& books) const;
    void learnedSkills(Key key, CharacterClass& member) const;

    /// The slot stays free unless the key names a learned active skill that is in no other slot.
    void slottedSkill(Key key, CharacterClass& member, std::size_t slot) const;
    void unreadSkills(Key, const std::vector<const SkillClass*>&) const {}

private:
    const Json& at(Key key) const;
    const Json& listAt(Key key) const;
    std::string textAt(Key key) const;
    double numberAt(Key key, Bounds bounds) const;
    std::vector<std::string> textsAt(Key key) const;
    std::vector<double> countsAt(Key key, std::size_t length) const;

    const Json& record_;
    Catalogue& catalogue_;
};

}  // namespace rudi

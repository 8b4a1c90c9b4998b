/*
 * Damages the text of a save at random, for trials of how the game takes bad records. One way
 * makes a small change whose result may still load, the other aims at records to be refused. All
 * choices are drawn from the caller's generator, so the same inputs and generator state give the
 * same damage.
 */
#include "soak/Spoiling.h"

#include <nlohmann/json.hpp>

namespace rudi::soak {

std::string mutated(const std::string& text, const Json& donor, Random& random) {
    static const Json kOddities =
        Json::parse(R"([null, true, false, 0, -1, 1, 2, 3, 5, 24, 0.5, 99, 4294967295, 4294967296, 1e15, 1e308,
        -1e308, "", "empty", "char1", "char3", "inactive", "Done", "village", "grotto", [], {}, [null], [[]], ["Rez", "Rez"]])");
    Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse to an object with members has nothing to pick from, so it gets a
    // byte changed instead, as does one sound record in twenty. The text itself must not be empty.
    if (!record.is_object() || record.empty() || random.below(20) == 0) {
        std::string bytes = text;
        anyOf(bytes, random) = static_cast<char>(random.below(256));
        return bytes;
    }
    const auto member = std::next(record.begin(), random.below(static_cast<int>(record.size())));
    // Half the time a filled array offers one of its entries in place of the whole. Erasing still
    // removes the whole member, and the donor's value for the key may land inside the array.
    Json& value = member->is_array() && !member->empty() && random.below(2) == 0 ? anyOf(*member, random) : *member;
    switch (random.below(6)) {
        case 0:
            record.erase(member);
            break;
        case 1:
            value = anyOf(donor, random);
            break;
        case 2:
            value = donor.value(member.key(), Json());
            break;
        case 3:
            value.is_array() ? value.push_back(anyOf(donor, random)) : void(value = random.below(60));
            break;
        // Draws 4 and 5 both end here, so a third of the changes are oddities.
        default:
            value = anyOf(kOddities, random);
    }
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string spoilt(const std::string& text, Random& random) {
    Json record = Json::parse(text);
    std::vector<std::string> jobs;
    for (const auto& [key, slot] : record.items()) {
        const std::string_view seat = "ActiveStatus";
        // A seated member's "XActiveStatus" gives "XJob". At least one must be seated, as two of
        // the three cases below pick from this list.
        if (key.ends_with(seat) && slot != "inactive") jobs.push_back(key.substr(0, key.size() - seat.size()) + "Job");
    }
    switch (random.below(3)) {
        case 0:
            record[anyOf(jobs, random)] = "Plumber";
            break;
        case 1:
            record.erase(anyOf(jobs, random));
            break;
        default:
            return text.substr(0, static_cast<std::size_t>(random.below(static_cast<int>(text.size()))));
    }
    return record.dump();
}

}  // namespace rudi::soak

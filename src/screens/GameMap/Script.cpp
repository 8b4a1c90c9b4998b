/*
 * Turns the text files into talks and cards. Each call reads its JSON file through the library and
 * picks one entry by name; at throws if that entry is missing. Speeches by a single person go
 * through monologue, which repeats the portrait for each line.
 */
#include "screens/GameMap/Script.h"

#include <nlohmann/json.hpp>

#include "stage/ClipLibrary.h"

namespace rudi {

Talk monologue(std::string_view portrait, const std::vector<std::string>& lines) {
    Talk talk;
    for (const std::string& words : lines) talk.push_back({std::string(portrait), words});
    return talk;
}

Talk talkOf(const ClipLibrary& library, std::string_view levelName, const LevelPerson& person) {
    const Json people = library.readJson("text/talk/" + std::string(levelName) + ".json");
    return monologue(person.portrait, people.at(person.talk).get<std::vector<std::string>>());
}

Talk storyOf(const ClipLibrary& library, std::string_view floorName,
             const std::array<std::string, kFighterCount>& partyPortraits) {
    const Json stories = library.readJson("text/story.json");
    Talk talk;
    // Each line is a pair of speaker and words. A speaker "S1" becomes partyPortraits[0], "S2"
    // becomes partyPortraits[1], and other names stay as portraits.
    for (const Json& line : stories.at(floorName)) {
        auto speaker = line.at(0).get<std::string>();
        for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
            if (speaker == "S" + std::to_string(slot + 1)) speaker = partyPortraits[slot];
        }
        talk.push_back({speaker, line.at(1).get<std::string>()});
    }
    return talk;
}

CardText cardOf(const ClipLibrary& library, std::string_view floorName) {
    const Json card = library.readJson("text/cards.json").at(floorName);
    return {card.at("title").get<std::string>(), card.at("text").get<std::string>()};
}

}  // namespace rudi

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/Character/Party.h"
#include "records/MapLevel/LevelDefinition.h"

// The words of the field, from the files under assets/text/.

namespace rudi {

class ClipLibrary;

struct Line {
    std::string portrait;  ///< class name
    std::string words;
};
using Talk = std::vector<Line>;

Talk monologue(std::string_view portrait, const std::vector<std::string>& lines);

Talk talkOf(const ClipLibrary& library, std::string_view levelName, const LevelPerson& person);

/// The talk of a floor's story box. Lines written for a party slot go to whoever has that place in `partyPortraits`.
Talk storyOf(const ClipLibrary& library, std::string_view floorName,
             const std::array<std::string, kFighterCount>& partyPortraits);

struct CardText {
    std::string title;
    std::string text;
};

CardText cardOf(const ClipLibrary& library, std::string_view floorName);

}  // namespace rudi

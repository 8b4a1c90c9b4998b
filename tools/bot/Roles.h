#pragma once

#include <string_view>
#include <vector>

#include "records/Character/CharacterClass.h"

namespace rudi::bot {

/// What the bot wants of a hero. Every list is best first.
struct Role {
    struct Weights {
        double hp, pow, def, mind, res, speed;
    } weights;
    std::vector<std::string_view> jobs;
    std::vector<std::string_view> slots;
    std::vector<std::string_view> lessons;  ///< skills, in the order of learning
    std::vector<std::string_view> picks;    ///< level-up buttons, taken in turn
    double healing = 0;                     ///< how much a book's heals count beside its attacks
};

/// The party's third fighter heals; of the others Ilvane casts and the rest strike.
const Role& roleOf(const CharacterClass& hero);
double worthOf(const EquipClass& item, const Role& role);
double worthOf(const BookClass& book, const Role& role);

}  // namespace rudi::bot

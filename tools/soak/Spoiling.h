#pragma once

#include <string>

#include "stage/Json.h"
#include "stage/Random.h"

// Ways of spoiling a save, for the trials that must meet damaged pages.

namespace rudi::soak {

template <class List>
auto& anyOf(List& list, Random& random) {
    return *std::next(list.begin(), random.below(static_cast<int>(list.size())));
}

/// Changes a value, a list's entry or, now and then, a byte of the text, taking values from `donor`, another save.
std::string mutated(const std::string& text, const Json& donor, Random& random);

/// A page that the game must refuse, of a kind that has brought it down before: a seated member's job unknown or
/// missing, which the loader reads after his seat, or the text cut short.
std::string spoilt(const std::string& text, Random& random);

}  // namespace rudi::soak

#pragma once

#include <string>
#include <string_view>

namespace rudi {

/// A record's key as the player reads it: "handOfTheTemplar" is "Hand of the Templar".
std::string plainName(std::string_view key);

/// "+5" or "-5".
std::string signedText(double amount);

/// 0.25 is "25%".
std::string percentText(double share);

}  // namespace rudi

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rudi {

// The class names of the icons of held things, in the order held. A name without an icon is the story's own
// book-keeping and takes no place.

std::vector<std::string_view> questItemIcons(const std::vector<std::string>& names);
std::vector<std::string_view> keyIcons(const std::vector<std::string>& names);

}  // namespace rudi

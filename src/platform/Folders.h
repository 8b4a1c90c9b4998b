#pragma once

#include <filesystem>

namespace rudi {

/// Found from where the program lies, in the build tree as in an installation.
std::filesystem::path assetsFolder();
/// Made if it is not there; empty if it cannot be.
std::filesystem::path savesFolder();

}  // namespace rudi

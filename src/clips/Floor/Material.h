#pragma once

#include <string>
#include <vector>

#include "clips/Floor/Reading.h"

namespace rudi {
class ClipLibrary;
}

namespace rudi::floors {

/// A flat colour under a pattern of translucent lights and darks, so that any texture suits any colour.
struct Coat {
    std::string colour;
    std::string texture;  ///< a reference to the pattern; may be empty
};

/// Some of `looks`, over and over.
struct Repeat {
    std::vector<Look> looks;
    double amount = 0;
};

/// What ground, a patch on it or a wall is made of. docs/art.md tells what each field looks like.
struct Material {
    Coat top;
    std::string edge;
    double rim = 0;
    double rough = 0;
    double round = 0;
    double height = 0;  ///< below 0, it lies lower than the ground
    Coat face;
    std::string kerb;
    std::vector<Repeat> decals;  ///< so many a screen
    Repeat fill;                 ///< so many a screen
    Repeat line;                 ///< so far apart
    Repeat skirt;                ///< so far apart
    Repeat hang;                 ///< so far apart
};

/// Reads "grass" (the entry `_material.grass`), "grass #6a8a3e" (in another colour), or an object that may `use`
/// either.
Material readMaterial(const Json& description, const ClipLibrary& library);

}  // namespace rudi::floors

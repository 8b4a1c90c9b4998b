/*
 * Turns a material, written as a name or as an object, into a `Material`. Names and `use` are
 * first resolved through the library into one plain object, whose keys are then checked and read
 * with their defaults.
 */
#include "clips/Floor/Material.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stage/ClipLibrary.h"

namespace rudi::floors {
namespace {

// The recursion ends at an object without `use`, so a chain of entries must not lead back to
// itself. A colour after the name replaces only "color"; a scale there has no effect.
Json flattened(const Json& description, const ClipLibrary& library) {
    if (description.is_string()) {
        const Look look(description.get<std::string>());
        const std::string entry = "_material." + look.name;
        if (!library.has(entry)) throw std::runtime_error("no material \"" + look.name + "\"");
        Json material = flattened(library.entry(entry), library);
        if (!look.colour.empty()) material["color"] = look.colour;
        return material;
    }
    if (!description.contains("use")) return description;
    Json material = flattened(description["use"], library);
    // The object's own keys win over the used ones, each as a whole: its "decals" replace the
    // inherited list and are not added to it. `use` comes along with the update and has to go, or
    // allowOnly would refuse it.
    material.update(description);
    material.erase("use");
    return material;
}

Coat coatOf(const Json& material, const char* colourKey, const char* textureKey) {
    const std::string texture = material.value(textureKey, "");
    // A bare name is looked up among the shared textures: "moss" becomes "floors/textures#moss",
    // while "forest#bark" becomes "floors/forest#bark".
    const bool shared = texture.find('#') == std::string::npos;
    return {material.value(colourKey, ""),
            texture.empty() ? "" : Look(shared ? "textures#" + texture : texture).reference()};
}

/// [amount, look, look, ...]
Repeat repeatOf(Json list) {
    if (list.empty()) return {};
    const double amount = list.at(0);
    // Users rely on both checks: `sprinkle` divides by the amount, and `pick` needs at least one
    // look.
    if (amount <= 0 || list.size() < 2) throw std::runtime_error("not an amount and its looks: " + list.dump());
    list.erase(0);
    return {looksOf(list), amount};
}

}  // namespace

Material readMaterial(const Json& description, const ClipLibrary& library) {
    const Json json = flattened(description, library);
    // Checked after flattening, so that an unknown key in a used entry is caught as well.
    allowOnly(json, {"color", "texture", "edge", "rim", "rough", "round", "height", "face", "faceTexture", "kerb",
                     "decals", "fill", "line", "skirt", "hang"});
    const auto list = [&json](const char* key) { return json.value(key, Json::array()); };
    Material material{
        .top = coatOf(json, "color", "texture"),
        .edge = json.value("edge", ""),
        .rim = json.value("rim", 0.0),
        .rough = json.value("rough", 0.0),
        .round = json.value("round", 3.0),
        .height = json.value("height", 0.0),
        .face = coatOf(json, "face", "faceTexture"),
        .kerb = json.value("kerb", ""),
        .fill = repeatOf(list("fill")),
        .line = repeatOf(list("line")),
        .skirt = repeatOf(list("skirt")),
        .hang = repeatOf(list("hang")),
    };
    for (const Json& decal : list("decals")) material.decals.push_back(repeatOf(decal));
    return material;
}

}  // namespace rudi::floors

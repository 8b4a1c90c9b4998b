/*
 * Turns the JSON values of a clip description into points, boxes, colours, text formats and
 * animation tracks. Words are looked up in small constant tables, and one that is missing there
 * throws with its spelling in the message. The tracks function regroups values written frame by
 * frame into one list of keys for each property, with addKey keeping that list in order. The two
 * key lists serve both to sort placing keys from showing keys and to refuse the rest.
 */
#include "stage/NodeReading.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rudi::node {
namespace {

template <class T>
using Word = std::pair<std::string_view, T>;

constexpr Word<Ease> kEases[] = {{"linear", Ease::linear},      {"in", Ease::regularIn},
                                 {"out", Ease::regularOut},     {"inOut", Ease::regularInOut},
                                 {"elastic", Ease::elasticOut}, {"bounce", Ease::bounceOut},
                                 {"hold", Ease::hold}};
constexpr Word<Font> kFonts[] = {{"reading", Font::reading}, {"heading", Font::heading}};
// Both directions share Align, so "left" and "top" both mean start; separate tables keep "top"
// from passing as a horizontal alignment.
constexpr Word<Align> kAligns[] = {{"left", Align::start}, {"center", Align::centre}, {"right", Align::end}};
constexpr Word<Align> kValigns[] = {{"top", Align::start}, {"middle", Align::centre}, {"bottom", Align::end}};
constexpr Word<Property> kKeyed[] = {{"x", Property::x},
                                     {"y", Property::y},
                                     {"scaleX", Property::scaleX},
                                     {"scaleY", Property::scaleY},
                                     {"rotate", Property::rotation},
                                     {"alpha", Property::alpha}};

// A new key must join this list or the next, or refuseUnknownKeys throws on it. Being in this one
// also makes placesChild true.
constexpr std::string_view kPlacingKeys[] = {"name",   "at", "scale", "rotate", "alpha", "visible", "pivot", "follows",
                                             "copies", "in", "keys",  "deaf",   "frame", "play",    "show",  "hide"};
constexpr std::string_view kShowingKeys[] = {"draw",   "svg",     "extent", "box",    "fill",   "children", "colors",
                                             "tint",   "crop",    "whole",  "still",  "frames", "labels",   "scripts",
                                             "pages",  "class",   "text",   "font",   "size",   "color",    "bold",
                                             "italic", "outline", "width",  "height", "align",  "valign",   "shrink"};

template <class T, std::size_t N>
T meaning(const Word<T> (&words)[N], const std::string& word) {
    for (const auto& [spelling, value] : words) {
        if (spelling == word) return value;
    }
    throw std::invalid_argument('"' + word + "\" is not known here");
}

// Makes the property's track on its first key, so tracks stand in the order their properties first
// appear.
void addKey(std::vector<Track>& tracks, Property property, const Track::Key& key) {
    auto track =
        std::find_if(tracks.begin(), tracks.end(), [property](const Track& t) { return t.property == property; });
    if (track == tracks.end()) track = tracks.insert(track, {property, {}});
    auto& keys = track->keys;
    // Goes after the keys whose frame is not later, so the list stays sorted by number whatever
    // order the description has: 5 lands between 0 and 10. Of two keys on one frame, the later
    // written comes second.
    keys.insert(std::partition_point(keys.begin(), keys.end(), [&](const auto& k) { return k.frame <= key.frame; }),
                key);
}

}  // namespace

Point point(const Json& value) {
    // One number serves both axes, so a scale of 2 means [2, 2].
    if (value.is_number()) return {value, value};
    if (value.size() != 2) throw std::invalid_argument(value.dump() + " is not [x, y]");
    return {value.at(0), value.at(1)};
}

Rect rect(const Json& value) {
    if (value.size() != 4) throw std::invalid_argument(value.dump() + " is not [x, y, w, h]");
    return {value.at(0), value.at(1), value.at(2), value.at(3)};
}

Color color(const Json& value) {
    std::string hex = value;
    // The short form doubles each digit: "#1af" becomes "#11aaff".
    if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    Color rgb = 0;
    const char* end = hex.data() + hex.size();
    // The length is tested first, so the parse starts only on a full seven characters. It must
    // also reach the end: "#12345g" stops at the g and is refused.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end) {
        throw std::invalid_argument(value.dump() + " is not a colour");
    }
    return rgb;
}

// Only "text" is required, and at() throws without it. Size, colour and width otherwise keep the
// defaults of TextFormat.
Text text(const Json& node) {
    TextFormat format;
    format.font = meaning(kFonts, node.value("font", "reading"));
    format.size = node.value("size", format.size);
    if (node.contains("color")) format.color = color(node["color"]);
    format.bold = node.value("bold", false);
    format.italic = node.value("italic", false);
    format.outline = node.value("outline", 0.0);
    format.width = node.value("width", format.width);
    format.height = node.value("height", 0.0);
    format.align = meaning(kAligns, node.value("align", "left"));
    format.valign = meaning(kValigns, node.value("valign", "top"));
    format.shrink = node.value("shrink", false);
    return {node.at("text"), format};
}

// Each member is a frame number with the values reached there. {"10": {"at": [3, 4], "ease":
// "out"}} gives a key of 3 in the x track and one of 4 in the y track, both at frame 10 with
// regularOut.
std::vector<Track> tracks(const Json& keys) {
    std::vector<Track> all;
    for (const auto& [frame, values] : keys.items()) {
        // Read ahead of the values, so the ease applies to the whole frame wherever it is written
        // among them.
        const Ease ease = meaning(kEases, values.value("ease", "linear"));
        const double when = std::stod(frame);
        for (const auto& [name, value] : values.items()) {
            if (name == "at" || name == "scale") {
                const Point pair = point(value);
                addKey(all, name == "at" ? Property::x : Property::scaleX, {when, pair.x, ease});
                addKey(all, name == "at" ? Property::y : Property::scaleY, {when, pair.y, ease});
            } else if (name != "ease") {
                addKey(all, meaning(kKeyed, name), {when, value.get<double>(), ease});
            }
        }
    }
    for (Track& track : all) {
        // A track is made together with its first key, so front() exists. A track of one key
        // counts as constant.
        track.constant = std::all_of(track.keys.begin(), track.keys.end(),
                                     [&track](const Track::Key& key) { return key.value == track.keys.front().value; });
    }
    return all;
}

// A number passes straight through, while a label must already be in the definition, so labels
// have to be filled in before a frame is looked up by name.
int frameIn(const ClipDefinition& definition, const Json& value) {
    if (value.is_number()) return value;
    const auto found = definition.labels.find(value.get<std::string>());
    if (found == definition.labels.end()) {
        throw std::invalid_argument("there is no label " + value.dump() + " in " +
                                    (definition.className.empty() ? "a part" : definition.className));
    }
    return found->second;
}

bool placesChild(std::string_view key) {
    return std::find(std::begin(kPlacingKeys), std::end(kPlacingKeys), key) != std::end(kPlacingKeys);
}

// Stops at the first key found in neither list, so a misspelling is reported rather than ignored.
// It looks at this node's own keys, not at those of nodes nested inside.
void refuseUnknownKeys(const Json& node) {
    for (const auto& [key, value] : node.items()) {
        if (!placesChild(key) &&
            std::find(std::begin(kShowingKeys), std::end(kShowingKeys), key) == std::end(kShowingKeys)) {
            throw std::invalid_argument("the key \"" + key + "\" is not known");
        }
    }
}

}  // namespace rudi::node

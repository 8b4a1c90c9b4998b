/*
 * Builds a figure's description from the entries it is like, then turns its parts into drawable
 * pieces with a pivot, a scale and a skin for each mood. withInheritance folds the inherited
 * entries and the description into one object, which has the keys that readParts needs. PartReader
 * then looks each part up in the art layers, topmost first, and places it after the part it
 * follows. Results are kept by name, so a leader is fitted once, whichever part asks for it first.
 */
#include "clips/Figure.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "stage/ClipLibrary.h"
#include "stage/DrawingSheets.h"

namespace rudi {
namespace {

// Bounds both the chains of "like" and those of "follows", so that a loop ends in an exception
// instead of endless recursion.
constexpr int kLongestChain = 24;

Json listOf(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

// The inherited entries go in first, in the order listed, so a later one overrides an earlier one
// and the description itself overrides them all.
void fold(Json& figure, const Json& description, const ClipLibrary& library, int depth) {
    if (depth > kLongestChain) throw std::invalid_argument("a figure is like itself");
    for (const Json& name : listOf(description.value("like", Json::array()))) {
        fold(figure, library.entry(name.get<std::string>()), library, depth + 1);
    }
    for (const auto& [key, value] : description.items()) {
        if (key == "art") {
            // Layers add up instead of replacing each other, so inherited art lies below the
            // figure's own.
            for (const Json& layer : listOf(value)) figure[key].push_back(layer);
        } else if (key == "parts") {
            // A merge patch goes into each part, so a figure can change one setting and keep the
            // rest; a null removes what was inherited.
            figure[key].merge_patch(value);
        } else if (key == "poses" || key == "motions" || key == "colors") {
            // Merged by name only: a pose or motion of the same name replaces the inherited one
            // whole.
            figure[key].update(value);
        } else if (key != "like") {
            figure[key] = value;
        }
    }
}

Point pointOf(const Json& value) {
    // One number counts for both axes, so a scale of 2 is {2, 2} and the default 0 is no offset.
    if (value.is_number()) return {value.get<double>(), value.get<double>()};
    return {value.at(0).get<double>(), value.at(1).get<double>()};
}

Json jsonOf(Point p) {
    return Json::array({p.x, p.y});
}

/// Finds each part in the figure's art and fits it to the figure's build.
class PartReader {
public:
    // The reader keeps references to the parts, the moods and the sheets, so these have to outlive
    // it.
    PartReader(const Json& figure, const std::set<std::string>& moods, DrawingSheets& sheets)
        : settings_(figure.at("parts")), moods_(moods), sheets_(sheets) {
        for (const Json& layer : figure.at("art")) {
            const auto prefix = layer.get<std::string>();
            // The layers are turned round to put the topmost first. A prefix without '#' gets one:
            // "hero" finds "hero#arm", while "hero#red_" is kept and finds "hero#red_arm".
            layers_.insert(layers_.begin(), prefix.find('#') == std::string::npos ? prefix + '#' : prefix);
        }
    }

    std::vector<Part> read() {
        std::vector<Part> parts;
        if (layers_.empty()) return parts;
        for (const std::string& name : backToFront()) {
            if (const auto& fitted = fit(name, 0)) parts.push_back(fitted->part);
        }
        return parts;
    }

private:
    struct Fitted {
        Part part;
        Point drawnPivot;
        Point scale{1, 1};

        // How far the part moves from where it was drawn; a pivot drawn at (10, 20) and placed at
        // (13, 20) gives (3, 0).
        Point shift() const { return {part.pivot.x - drawnPivot.x, part.pivot.y - drawnPivot.y}; }
        Point place(Point drawn) const { return Matrix::of(shift(), scale, 0, drawnPivot).apply(drawn); }
    };

    // Moves are made one after another on the same list: with arm, body and head, an arm above
    // body gives body, arm, head. A later move sees the earlier ones, and "above" wins where both
    // keys are set.
    std::vector<std::string> backToFront() const {
        std::vector<std::string> names;
        for (const auto& [name, setting] : settings_.items()) names.push_back(name);
        for (const auto& [name, setting] : settings_.items()) {
            if (!setting.contains("behind") && !setting.contains("above")) continue;
            const bool above = setting.contains("above");
            const auto other = setting[above ? "above" : "behind"].get<std::string>();
            // Taken out before the search, so a part placed next to itself is not found and
            // throws.
            std::erase(names, name);
            const auto place = std::ranges::find(names, other);
            if (place == names.end()) throw std::invalid_argument("no part is called " + other);
            names.insert(above ? place + 1 : place, name);
        }
        return names;
    }

    /// The reference of the part's drawing in each mood. Layers below its usual drawing are another face's.
    std::map<std::string, std::string> drawingsOf(const std::string& name) const {
        std::map<std::string, std::string> drawings;
        for (const std::string& layer : layers_) {
            for (const std::string& mood : moods_) {
                const std::string reference = layer + name + '_' + mood;
                // The first find is kept, so a higher layer's drawing of a mood wins over a lower
                // one's.
                if (sheets_.has(reference)) drawings.try_emplace(mood, reference);
            }
            if (sheets_.has(layer + name)) {
                // The empty mood stands for the usual drawing. Its layer has already been searched
                // for moods when the loop ends here.
                drawings[""] = layer + name;
                break;
            }
        }
        return drawings;
    }

    // A pivot written in a drawing wins over the setting, and a layer whose drawing has none is
    // passed over for the next one down.
    std::optional<Point> pivotOf(const std::string& name, const Json& setting) const {
        for (const std::string& layer : layers_) {
            if (!sheets_.has(layer + name)) continue;
            if (const auto written = sheets_.attribute(layer + name, "data-pivot")) {
                Point pivot;
                std::istringstream(*written) >> pivot.x >> pivot.y;
                return pivot;
            }
        }
        if (setting.contains("pivot")) return pointOf(setting["pivot"]);
        return std::nullopt;
    }

    const Fitted* leaderOf(const Json& setting, int depth) {
        if (!setting.contains("follows")) return nullptr;
        const auto name = setting["follows"].get<std::string>();
        if (!settings_.contains(name)) throw std::invalid_argument("no part is called " + name);
        const auto& leader = fit(name, depth + 1);
        // A leader with nothing to show is skipped for the one it follows itself. The pointer
        // stays good while more parts are added, as a std::map does not move its elements.
        return leader ? &*leader : leaderOf(settings_[name], depth + 1);
    }

    const std::optional<Fitted>& fit(const std::string& name, int depth) {
        if (const auto done = fitted_.find(name); done != fitted_.end()) return done->second;
        // A part is stored only once it is done, so parts that follow each other in a circle keep
        // calling until the depth runs out.
        if (depth > kLongestChain) throw std::invalid_argument("the part " + name + " follows itself");

        const Json& setting = settings_[name];
        const auto drawings = drawingsOf(name);
        const auto pivot = pivotOf(name, setting);
        // Stores an empty result, so the part is not tried again. A pivot alone is enough to go
        // on: such a part has no skin but can still lead others.
        if (drawings.empty() && !pivot && !setting.contains("node")) return fitted_[name];

        Fitted fitted{.part = plainPart(name, setting)};
        if (const Fitted* leader = leaderOf(setting, depth)) {
            fitted.part.follows = leader->part.name;
            fitted.drawnPivot = pivot.value_or(leader->drawnPivot);
            // The joint goes through the leader's own shift and scale, so the follower stays
            // attached when the leader is moved or resized.
            fitted.part.pivot = leader->place(fitted.drawnPivot);
            // Only a part without a pivot of its own takes the leader's scale, together with the
            // leader's pivot.
            if (!pivot) fitted.scale = leader->scale;
        } else {
            fitted.part.pivot = fitted.drawnPivot = pivot.value_or(Point{});
        }
        // Replaces an inherited scale; the two are not multiplied.
        if (setting.contains("scale")) fitted.scale = pointOf(setting["scale"]);
        const Point nudge = pointOf(setting.value("at", Json(0)));
        // The nudge becomes part of the shift, so followers fitted from this part move with it.
        fitted.part.pivot = {fitted.part.pivot.x + nudge.x, fitted.part.pivot.y + nudge.y};
        // Has to come last, as the skins copy the final shift and scale.
        dress(fitted, drawings, setting);
        return fitted_[name] = std::move(fitted);
    }

    static Part plainPart(const std::string& name, const Json& setting) {
        static const std::set<std::string> known = {"follows", "pivot", "behind", "above", "at",     "scale",
                                                    "alpha",   "moves", "by",     "sway",  "rotate", "node"};
        for (const auto& [key, value] : setting.items()) {
            // A misspelt setting throws here instead of being ignored.
            if (!known.contains(key)) throw std::invalid_argument("the part " + name + " has the unknown key " + key);
        }
        const Point sway = pointOf(setting.value("sway", Json(0)));
        return {.name = name,
                .rotate = setting.value("rotate", 0.0),
                .alpha = setting.value("alpha", 1.0),
                .moves = setting.value("moves", ""),
                .by = setting.value("by", 1.0),
                .swayDegrees = sway.x,
                .swayFrames = sway.y};
    }

    static void dress(Fitted& fitted, const std::map<std::string, std::string>& drawings, const Json& setting) {
        for (const auto& [mood, reference] : drawings) {
            Json node = {{"draw", reference}};
            node["pivot"] = jsonOf(fitted.drawnPivot);
            // The drawing keeps its drawn pivot and gets only the shift, as its own coordinates
            // already hold its place.
            node["at"] = jsonOf(fitted.shift());
            node["scale"] = jsonOf(fitted.scale);
            fitted.part.skins.push_back({mood, std::move(node)});
        }
        if (drawings.empty() && setting.contains("node")) {
            Json node = setting["node"];
            // A node has no drawn place, so it gets the full pivot. This and the scale overwrite
            // any the node brought along.
            node["at"] = jsonOf(fitted.part.pivot);
            node["scale"] = jsonOf(fitted.scale);
            fitted.part.skins.push_back({"", std::move(node)});
        }
    }

    const Json& settings_;
    const std::set<std::string>& moods_;
    DrawingSheets& sheets_;
    std::vector<std::string> layers_;  ///< topmost first
    // An empty value means that the part has nothing to show; a missing key means that it is not
    // fitted yet.
    std::map<std::string, std::optional<Fitted>> fitted_;
};

}  // namespace

Json withInheritance(const Json& description, const ClipLibrary& library) {
    // The empty entries make sure that "art" and "parts" exist for PartReader even if no
    // description sets them.
    Json figure = Json::parse(R"({"art": [], "parts": {}, "poses": {}, "motions": {}})");
    fold(figure, description, library, 0);
    return figure;
}

std::vector<Part> readParts(const Json& figure, const std::set<std::string>& moods, DrawingSheets& sheets) {
    return PartReader(figure, moods, sheets).read();
}

}  // namespace rudi

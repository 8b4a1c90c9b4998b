/*
 * Parses the short notations for looks, boxes and points, writes boxes and points back as JSON,
 * and scatters things over an area. The parsers throw with the offending text in the message. The
 * scattering keeps no state: `pick` and `sprinkle` draw on `noise`, which depends on nothing but
 * its arguments.
 */
#include "clips/Floor/Reading.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "stage/Random.h"

namespace rudi::floors {
namespace {

constexpr double kWashStrength = 0.45;

}  // namespace

// The first word is the name, whatever it looks like; the others may come in any order, and the
// later of two of a kind wins. Empty text leaves the name empty.
Look::Look(const std::string& text) {
    std::istringstream words(text);
    words >> name;
    for (std::string word; words >> word;) {
        if (word.front() == '#') {
            colour = word;
        } else if (word.find_first_not_of("-.0123456789") == std::string::npos) {
            scale = std::stod(word);
        } else {
            throw std::runtime_error("neither a scale nor a colour in \"" + text + "\"");
        }
    }
}

std::string Look::reference() const {
    return name.find('/') == std::string::npos ? "floors/" + name : name;
}

Json Look::node(Point at, double usualScale) const {
    Json node = Json::object();
    if (isDrawing()) {
        node["draw"] = reference();
    } else {
        node["use"] = name;
    }
    node["at"] = jsonOf(at);
    // A negative scale mirrors from side to side only: -1.2 is written as [-1.2, 1.2].
    // `usualScale` counts only for a look without its own.
    if (const double size = scale.value_or(usualScale); size != 1) node["scale"] = {size, std::abs(size)};
    if (!colour.empty()) node["tint"] = Json::array({colour, kWashStrength});
    return node;
}

// Must scale just as `node` does, or the box would not match what is shown; a look without a scale
// counts as 1 here.
Rect Look::placed(const Rect& box, Point at) const {
    const double size = scale.value_or(1);
    return Matrix::of(at, {size, std::abs(size)}).apply(box);
}

std::vector<Look> looksOf(const Json& list) {
    std::vector<Look> looks;
    for (const Json& text : list) looks.emplace_back(text.get<std::string>());
    return looks;
}

Rect boxOf(const Json& list, std::size_t first) {
    // More values may follow, since a row can hold several boxes. A box without area is refused
    // like a missing one.
    if (list.is_array() && list.size() >= first + 4) {
        const Rect box{list[first], list[first + 1], list[first + 2], list[first + 3]};
        if (!box.empty()) return box;
    }
    throw std::runtime_error("not x, y, width and height: " + list.dump());
}

std::vector<Point> pointsOf(const Json& list, std::size_t first) {
    // The size is compared with `first` before the subtraction, which is unsigned and would wrap
    // round.
    if (!list.is_array() || list.size() <= first || (list.size() - first) % 2 != 0) {
        throw std::runtime_error("not pairs of x and y: " + list.dump());
    }
    std::vector<Point> points;
    for (std::size_t i = first; i < list.size(); i += 2) points.push_back({list[i], list[i + 1]});
    return points;
}

// Unlike `boxOf`, this accepts a box without area.
Rect boxIn(const std::string& text) {
    Rect box;
    if (std::istringstream numbers(text); !(numbers >> box.x >> box.y >> box.width >> box.height)) {
        throw std::runtime_error("not x, y, width and height: \"" + text + "\"");
    }
    return box;
}

Json jsonOf(const Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

Json jsonOf(Point p) {
    return {p.x, p.y};
}

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
}

double noise(Point place, int purpose) {
    // Place (2, 3) with purpose 1 gives (200006 + 3) * 1009 + 1 = 201809082. Places are rounded,
    // so all points that round to the same whole numbers share a value.
    const long long seed = (std::llround(place.x) * 100003 + std::llround(place.y)) * 1009 + purpose;
    return SeededRandom(static_cast<std::uint64_t>(seed)).next();
}

const Look& pick(const std::vector<Look>& looks, Point place) {
    // Noise stays below 1, which keeps the index within the list: 0.7 with three looks gives 2.
    return looks[static_cast<std::size_t>(noise(place, -1) * static_cast<double>(looks.size()))];
}

std::vector<Point> sprinkle(const Rect& area, double perScreen, int purpose) {
    constexpr double kShake = 0.8;
    const double pitch = std::sqrt(kStageWidth * kStageHeight / perScreen);
    std::vector<Point> points;
    // Points are shifted down by up to 0.8 of the pitch and right by up to 1.3, stagger included,
    // so the grid starts one row and two columns early.
    for (double row = std::floor(area.y / pitch) - 1; row * pitch < area.bottom(); ++row) {
        for (double column = std::floor(area.x / pitch) - 2; column * pitch < area.right(); ++column) {
            const double stagger = std::abs(std::fmod(row, 2)) / 2;
            // Noise is taken from the grid cell and not from `area`, so overlapping areas agree on
            // the points they share. Each purpose uses two numbers, one for x and one for y.
            const Point p{std::round((column + stagger + kShake * noise({column, row}, 2 * purpose)) * pitch),
                          std::round((row + kShake * noise({column, row}, 2 * purpose + 1)) * pitch)};
            if (area.contains(p)) points.push_back(p);
        }
    }
    return points;
}

}  // namespace rudi::floors

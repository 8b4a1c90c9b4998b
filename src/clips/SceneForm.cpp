/*
 * Expands a list of shots into the pages of a scene. A Setting passes from shot to shot: carryOn
 * brings it up to date, then pictureOf draws it and wordsOf adds a caption or a speech. carryOn
 * has to come first, as both others read what it leaves behind. A shot that makes no sense is
 * refused with a std::invalid_argument.
 */
#include "clips/SceneForm.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stage/ClipLibrary.h"
#include "stage/Geometry.h"

namespace rudi {
namespace {

constexpr int kActionFrames = 90;  // how long the keys of a shot may run

/// What a shot hands on to the next.
struct Setting {
    Json set;
    Json props = Json::array();
    Json cast = Json::object();
    Json front = Json::array();
};

/// The view of a shot: the point of the set in the middle of the screen, and how much it is enlarged.
Matrix cameraOf(const Json& shot) {
    if (!shot.contains("camera")) return {};
    const Json& camera = shot["camera"];
    const double zoom = camera.at(2);
    // The camera stops at the edges of the set.
    const auto offset = [zoom](double centre, double size) {
        // With a size of 600 and a zoom of 2, a centre of 300 gives -300, while a centre of 100
        // would give 100 and is held at 0. The zoom must be at least 1, or the lower limit would
        // lie above the upper.
        return std::clamp(size / 2 - centre * zoom, size - size * zoom, 0.0);
    };
    return Matrix::of({offset(camera.at(0), kStageWidth), offset(camera.at(1), kStageHeight)}, {zoom, zoom});
}

void carryOn(Setting& setting, const Json& shot) {
    // A new set clears the props, the cast and the front. A plain string is short for a node that
    // uses that clip.
    if (shot.contains("set")) setting = {.set = shot["set"].is_string() ? Json{{"use", shot["set"]}} : shot["set"]};
    if (setting.set.is_null()) throw std::invalid_argument("the first shot needs a set");
    // Props and front are replaced as a whole or kept as they are; only the cast changes role by
    // role.
    setting.props = shot.value("props", setting.props);
    setting.front = shot.value("front", setting.front);
    const Json changes = shot.value("cast", Json::object());
    for (const auto& [role, change] : changes.items()) {
        // A list puts a role in its place and null takes it away. A string or an object leaves the
        // place alone and is read by actorNode for this shot only.
        if (change.is_array()) {
            setting.cast[role] = change;
        } else if (!setting.cast.contains(role)) {
            throw std::invalid_argument(role + " is not on the set");
        } else if (change.is_null()) {
            setting.cast.erase(role);
        }
    }
}

Json actorNode(const std::string& role, const Json& place, const Json& shot, const Json& roles) {
    const double scale = place.at(2);
    const bool speaks = shot.contains("say") && shot["say"].at(0) == role;
    Json node = {{"use", roles.value(role, "Actor" + role)},
                 {"at", {place.at(0), place.at(1)}},
                 {"scale", {scale, std::abs(scale)}},
                 {"play", place.size() > 3 ? place[3] : Json(speaks ? "talk" : "idle")}};
    const Json acting = shot.value("cast", Json::object()).value(role, Json());
    // What the shot itself says comes after the defaults and overrides them: a string changes only
    // "play", while an object, or the fifth entry of a list, may replace any key.
    if (acting.is_string()) node["play"] = acting;
    if (acting.is_object()) node.update(acting);
    if (acting.is_array() && acting.size() > 4) node.update(acting[4]);
    return node;
}

Json pictureOf(const Setting& setting, const Json& shot, const Json& roles) {
    Json action = Json::array({setting.set});
    action.insert(action.end(), setting.props.begin(), setting.props.end());
    std::vector<Json> actors;
    for (const auto& [role, place] : setting.cast.items()) actors.push_back(actorNode(role, place, shot, roles));
    // Actors further down the set come later in the list, and those at the same height keep their
    // order.
    std::stable_sort(actors.begin(), actors.end(),
                     [](const Json& a, const Json& b) { return a["at"][1] < b["at"][1]; });
    for (Json& actor : actors) action.push_back(std::move(actor));
    action.insert(action.end(), setting.front.begin(), setting.front.end());
    const Json effects = shot.value("effects", Json::array());
    action.insert(action.end(), effects.begin(), effects.end());

    const Matrix camera = cameraOf(shot);
    Json picture = {
        {"at", {camera.tx, camera.ty}}, {"scale", camera.a}, {"frames", kActionFrames}, {"children", action}};
    // The picture stops on its last frame instead of starting over.
    picture["scripts"][std::to_string(kActionFrames)] = "stop";
    if (!shot.value("shake", false)) return picture;
    // The finished picture, camera included, is handed to the shaking clip as a parameter.
    return {{"use", "_shake"}, {"with", {{"picture", picture}}}};
}

Json wordsOf(const Setting& setting, const Json& shot) {
    // A caption takes precedence if a shot has both.
    if (shot.contains("caption")) return {{"use", "_caption"}, {"with", {{"words", shot["caption"]}}}};
    const Json& say = shot.at("say");
    const std::string role = say.at(0);
    // The speaker's name ends at a '#', so "guard#2" speaks as "guard". A role that is not on the
    // set may speak too; it is marked as unseen and gets no x.
    Json with = {{"who", role.substr(0, role.find('#'))}, {"words", say.at(1)}, {"seen", setting.cast.contains(role)}};
    if (setting.cast.contains(role)) {
        constexpr double kMargin = 30;
        // The place is on the set, so it goes through the camera to find where the speaker appears
        // on the screen, and is then kept 30 away from either side.
        const double x = cameraOf(shot).apply(Point{setting.cast[role].at(0), 0}).x;
        with["x"] = std::clamp(x, kMargin, kStageWidth - kMargin);
    }
    return {{"use", "_speech"}, {"with", with}};
}

void refuseUnknownKeys(const Json& shot) {
    constexpr std::string_view kKeys[] = {"set",    "props", "cast", "front",   "effects",
                                          "camera", "shake", "say",  "caption", "over"};
    for (const auto& [key, value] : shot.items()) {
        // Without this check a misspelt key would simply have no effect.
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
            throw std::invalid_argument("a shot has no key \"" + key + '"');
        }
    }
}

}  // namespace

Json sceneForm(const Json& description, ClipLibrary& library) {
    // The scene's own roles are laid over a copy of the library's.
    Json roles = library.entry("_roles");
    roles.update(description.value("roles", Json::object()));

    Setting setting;
    Json pages = Json::object();
    const Json& shots = description.at("shots");
    for (const Json& shot : shots) {
        refuseUnknownKeys(shot);
        carryOn(setting, shot);
        Json page = Json::array({pictureOf(setting, shot, roles)});
        if (shot.contains("say") || shot.contains("caption")) page.push_back(wordsOf(setting, shot));
        // These stay outside the picture, so neither the camera nor the shaking moves them.
        for (const Json& node : shot.value("over", Json::array())) page.push_back(node);
        // Counted before the page is added. Three shots become "shot1", "shot2" and "sceneEnd"; a
        // single shot is just "sceneEnd".
        const std::size_t number = pages.size() + 1;
        pages[number == shots.size() ? "sceneEnd" : "shot" + std::to_string(number)] = std::move(page);
    }
    const Json screen = {0, 0, kStageWidth, kStageHeight};
    return {{"box", screen}, {"crop", screen}, {"whole", true}, {"pages", pages}};
}

}  // namespace rudi

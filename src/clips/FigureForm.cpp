/*
 * Turns a figure's description into a plain one, either the whole moving puppet or a cropped
 * portrait of it. Both ways fold in what the figure is like, keep its plain keys and take their
 * children from a Puppet. For the moving form the timeline is written first, because the puppet is
 * built with the motion spans that it yields. A portrait passes no spans and scales the puppet
 * until its focus fills a fixed window.
 */
#include "clips/FigureForm.h"

#include <algorithm>

#include "clips/BattleClips.h"
#include "clips/Puppet.h"
#include "stage/ClipLibrary.h"
#include "stage/DrawingSheets.h"

namespace rudi {
namespace {

/// The first hero stands close under the battle display, so a hero's soles lie this far below the clip's origin.
constexpr double kHeroSoles = 60;
constexpr int kLoopFrames = 48;
constexpr double kPortraitWindow = 140;

/// What is left of a figure's description for the plain one: "colors", "tint" and the like.
Json plainKeysOf(Json figure) {
    // "children" is not dropped here, so the figure's own stay in the result until the caller
    // assigns others.
    for (const char* key :
         {"form", "class", "art", "parts", "poses", "motions", "height", "size", "faces", "mood", "focus", "panel"}) {
        figure.erase(key);
    }
    return figure;
}

/// The splash is drawn at a fifth of the size at which it is shown.
Json bloodAt(double x) {
    return {{"add", {{"name", "blood"}, {"use", "BloodEffect1"}, {"at", {x, -50}}, {"scale", {5, 5}}}}};
}

Json scriptOf(ClipScript script) {
    switch (script) {
        case ClipScript::play:
            return "play";
        case ClipScript::stop:
            return "stop";
        case ClipScript::rest:
            return {{"play", "idleStart"}};
        case ClipScript::restAndStop:
            return {{"stop", "idleStart"}};
        case ClipScript::fall:
            return {{"play", "deadStart"}};
        case ClipScript::reset:
            return {{"play", "getResetStart"}};
        case ClipScript::bloodRight:
            return bloodAt(100);
        case ClipScript::bloodLeft:
            return bloodAt(-75);
    }
    return {};
}

std::vector<MotionSpan> writeBattleTimeline(Json& plain, const BattleClip& clip) {
    const BattleTimeline timeline = layOut(clip.layout);
    plain["frames"] = timeline.frames;
    for (const auto& [name, frame] : timeline.labels) plain["labels"][std::string(name)] = frame;
    // Scripts are keyed by frame, so a second one for the same frame would replace the first.
    for (const auto& [kind, frame] : timeline.scripts) plain["scripts"][std::to_string(frame)] = scriptOf(kind);
    return timeline.spans;
}

/// The motions end to end, each under its own name. Those of battle play once and hold; the rest and all others loop.
std::vector<MotionSpan> writeActingTimeline(Json& plain, const Json& motions) {
    std::vector<MotionSpan> spans;
    int first = 1;
    for (const auto& [name, motion] : motions.get_ref<const Json::object_t&>()) {
        MotionSpan span = usualSpan(name, first);
        // A usual span with an empty motion marks a name outside battle. Idle is tested by name so
        // that it loops whatever its usual span is.
        const bool loops = span.motion.empty() || name == "idle";
        if (loops) {
            // A loop of 48 frames that starts at 1 has its middle at 25 and its end at 49, where
            // the script plays its label again; the next motion starts at 50.
            const int frames = motion.value("frames", kLoopFrames);
            span = {name, first, first + frames / 2, first + frames};
        }
        plain["labels"][name] = first;
        plain["scripts"][std::to_string(span.last)] = loops ? Json{{"play", name}} : Json("stop");
        plain["frames"] = span.last;
        first = span.last + 1;
        spans.push_back(span);
    }
    return spans;
}

/// The square of the drawing that a portrait shows, unless the figure names one: the head with a margin.
Rect focusOf(const Json& figure, const Puppet& puppet, DrawingSheets& sheets) {
    Point centre;
    double side = 0;
    if (figure.contains("focus")) {
        const auto focus = figure["focus"].get<std::array<double, 3>>();
        centre = {focus[0], focus[1]};
        side = focus[2];
    } else {
        const auto head = std::ranges::find(puppet.parts(), "head", &Part::name);
        if (head == puppet.parts().end() || head->skins.empty()) {
            throw std::invalid_argument("a portrait needs a head or a focus");
        }
        const Rect bounds = sheets.drawing(head->skins.front().node.at("draw").get<std::string>(), {})->bounds();
        centre = bounds.centre();
        // A head 60 wide and 80 high gives a square of side 104.
        side = 1.3 * std::max(bounds.width, bounds.height);
    }
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

}  // namespace

Json figureForm(const Json& description, ClipLibrary& library) {
    const Json figure = withInheritance(description, library);
    const std::string name = description.value("class", "");
    const BattleClip* hero = findClip(heroClips(), name);
    const BattleClip* monster = findClip(monsterClips(), name);

    Json plain = plainKeysOf(figure);
    const auto spans = hero || monster ? writeBattleTimeline(plain, hero ? *hero : *monster)
                                       : writeActingTimeline(plain, figure["motions"]);

    const double size = figure.value("size", 1.0);
    const bool facesLeft = figure.value("faces", monster ? "left" : "right") == "left";
    // A negative x scale mirrors the puppet, so its parts are taken to be drawn facing right.
    const Json ground = {{"at", {0, hero ? kHeroSoles : 0}}, {"scale", {facesLeft ? -size : size, size}}};
    // This replaces the children that plainKeysOf() let through. The figure's extras are then put
    // after the puppet, so they come in once and lie over it.
    plain["children"] = Puppet(figure, spans, library.sheets()).nodes(ground);
    for (const Json& extra : figure.value("children", Json::array())) plain["children"].push_back(extra);
    plain["whole"] = true;
    return plain;
}

Json portraitForm(const Json& description, ClipLibrary& library) {
    const Json figure = withInheritance(description, library);
    const Puppet puppet(figure, {}, library.sheets());
    const Rect focus = focusOf(figure, puppet, library.sheets());
    const double zoom = kPortraitWindow / focus.width;
    const double half = kPortraitWindow / 2;

    // Assigning the children drops the figure's extra ones, so the sitter is the puppet alone.
    Json sitter = plainKeysOf(figure);
    // The centre of the focus lands on the origin: a square of side 100 about (10, -200) gives
    // zoom 1.4 and offset (-14, 280), and so fills the crop from -70 to 70.
    sitter["children"] = puppet.nodes({{"at", {-focus.centre().x * zoom, -focus.centre().y * zoom}}, {"scale", zoom}});
    sitter["crop"] = {-half, -half, kPortraitWindow, kPortraitWindow};

    // The rim comes after the sitter so that it is drawn over the cropped edge.
    Json plain = {{"use", "_portrait"}, {"children", {sitter, {{"use", "_portraitRim"}}}}, {"whole", true}};
    if (figure.contains("panel")) plain["with"] = {{"glow", figure["panel"]}};
    return plain;
}

}  // namespace rudi

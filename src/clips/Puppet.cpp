/*
 * Turns a figure and the spans of a timeline into nodes with keys. The constructor reads the
 * motion of each span into a passage of poses at absolute frames, then reads the parts with all
 * the moods that turned up. Every part becomes a joint, with a second node below it if it sways,
 * and its skins follow the last of these. The keys come from asking, pose by pose, for a part's
 * stance, mood and alpha.
 */
#include "clips/Puppet.h"

#include <algorithm>
#include <cmath>

namespace rudi {
namespace {

constexpr double kRigHeight = 145;
constexpr const char* kGround = "ground";

/// The node that carries all of a part's motion.
std::string carrierOf(const Part* part) {
    // What hangs on a part must follow its sway node if there is one, or it would miss the
    // swinging. No part at all means the ground.
    if (part == nullptr) return kGround;
    return part->swayFrames > 0 ? part->name + "Sway" : part->name;
}

Json pivotedNode(const std::string& name, const std::string& follows, Point pivot) {
    return {{"name", name}, {"follows", follows}, {"pivot", {pivot.x, pivot.y}}};
}

Json keyOf(double alpha) {
    return {{"alpha", alpha}};
}

Json keyOf(const Stance& stance) {
    return {{"rotate", stance.rotate},
            {"x", stance.x},
            {"y", stance.y},
            {"scaleX", stance.scaleX},
            {"scaleY", stance.scaleY}};
}

}  // namespace

// A figure 290 high has a stride of 2, which doubles the distances its parts move.
Puppet::Puppet(const Json& figure, std::span<const MotionSpan> spans, DrawingSheets& sheets)
    : stride_(figure.value("height", kRigHeight) / kRigHeight), mood_(figure.value("mood", "")) {
    // Gathered before the parts are read, because readParts needs the full set. The empty mood
    // stands for none and is taken out again.
    std::set<std::string> moods = {mood_};
    for (const MotionSpan& span : spans) {
        Passage passage{.alive = span.motion != "dead" && span.motion != "fallen"};
        for (auto& [time, pose] : readMotion(figure, std::string(span.motion))) {
            moods.insert(pose.mood);
            // The pose is moved away here, so its mood has to be noted first.
            passage.keys.push_back({span.frameAt(time), std::move(pose)});
        }
        passages_.push_back(std::move(passage));
    }
    moods.erase("");
    parts_ = readParts(figure, moods, sheets);
}

Json Puppet::nodes(Json ground) const {
    ground["name"] = kGround;
    Json nodes = Json::array({ground});
    for (const Part& part : parts_) {
        nodes.push_back(jointNode(part));
        if (part.swayFrames > 0) nodes.push_back(swayNode(part));
    }
    for (const Part& part : parts_) {
        for (const Part::Skin& skin : part.skins) nodes.push_back(skinNode(part, skin));
    }
    return nodes;
}

template <typename Test>
bool Puppet::anyPose(Test test) const {
    return std::ranges::any_of(
        passages_, [&](const Passage& passage) { return std::ranges::any_of(passage.keys, test, &Key::pose); });
}

/// Each passage cuts to its first pose, so that nothing drifts from one segment towards the next.
template <typename Values>
Json Puppet::keysOf(Values values, bool stepwise) const {
    // Keys are stored by frame, so where one passage ends on the frame on which the next begins,
    // the later opening replaces the earlier end.
    Json keys = Json::object();
    for (const Passage& passage : passages_) {
        // There is always a first key, since readMotion supplies both 0 and 100.
        const auto opening = values(passage.keys.front().pose);
        const bool still =
            std::ranges::all_of(passage.keys, [&](const Key& key) { return values(key.pose) == opening; });
        for (const Key& key : passage.keys) {
            const bool cut = stepwise || key.frame == passage.keys.front().frame;
            Json written = keyOf(values(key.pose));
            written["ease"] = cut ? "hold" : key.pose.ease;
            keys[std::to_string(key.frame)] = std::move(written);
            // If nothing changes during the passage, its opening key is enough.
            if (still) break;
        }
    }
    return keys;
}

Json Puppet::jointNode(const Part& part) const {
    Json node = pivotedNode(part.name, carrierOf(partNamed(part.follows)), part.pivot);
    node["rotate"] = part.rotate;
    const auto stance = [&](const Pose& pose) { return stanceOf(part, pose); };
    if (anyPose([&](const Pose& pose) { return stance(pose) != Stance{}; })) node["keys"] = keysOf(stance, false);
    return node;
}

/// A whole number of swings in each passage, so that loops close.
Json Puppet::swayNode(const Part& part) const {
    Json node = pivotedNode(carrierOf(&part), part.name, part.pivot);
    for (const Passage& passage : passages_) {
        const int first = passage.keys.front().frame;
        const int length = passage.keys.back().frame - first;
        // The nearest whole number of swings, but at least one: 100 frames with a sway of 30 make
        // 3 swings, or 6 halves. The number of halves is even, so a passage ends at the angle at
        // which it began.
        const int halves = 2 * std::max(1, static_cast<int>(std::lround(length / part.swayFrames)));
        // The dead and the fallen get a single key that holds them at 0 degrees.
        for (int half = 0; half <= (passage.alive ? halves : 0); ++half) {
            const double degrees = half % 2 == 0 ? -part.swayDegrees : part.swayDegrees;
            node["keys"][std::to_string(first + length * half / halves)] = {{"rotate", passage.alive ? degrees : 0},
                                                                            {"ease", half == 0 ? "hold" : "inOut"}};
        }
    }
    return node;
}

Json Puppet::skinNode(const Part& part, const Part::Skin& skin) const {
    // A skin shows only while its mood is the one chosen for the part.
    const auto alpha = [&](const Pose& pose) { return skin.mood == moodOf(part, pose) ? alphaOf(part, pose) : 0; };
    Json node = skin.node;
    node["follows"] = carrierOf(&part);
    if (part.name == "shadow" && !node.contains("draw")) {
        // Works on a copy, so the skin in `parts_` keeps its own scale.
        for (Json& factor : node["scale"]) factor = factor.get<double>() * stride_;
    }
    const double usual = alpha(Pose{});
    node["alpha"] = usual;
    if (anyPose([&](const Pose& pose) { return alpha(pose) != usual; })) {
        // Skins that take turns must switch at once; blended keys would show two of them half
        // faded.
        node["keys"] = keysOf(alpha, part.skins.size() > 1 || !skin.mood.empty());
    }
    return node;
}

const Part* Puppet::partNamed(const std::string& name) const {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return found == parts_.end() ? nullptr : &*found;
}

Stance Puppet::stanceOf(const Part& part, const Pose& pose) const {
    Stance stance = pose.stanceOf(part.name);
    stance.rotate += part.rotate;
    // A part can also take the share `by` of the stance that a pose gives under another name.
    if (!part.moves.empty()) stance.add(pose.stanceOf(part.moves), part.by);
    // Only the x of "all" is passed on, so the shadow slides along with the figure but does not
    // rise with it.
    if (part.name == "shadow") stance.x += pose.stanceOf("all").x;
    // Comes last, so that borrowed movement is sized to the figure as well.
    stance.x *= stride_;
    stance.y *= stride_;
    return stance;
}

std::string Puppet::moodOf(const Part& part, const Pose& pose) const {
    // The pose's mood goes first, then the figure's own; if the part has a skin for neither, the
    // plain one is used.
    for (const std::string& mood : {pose.mood, mood_}) {
        if (!mood.empty() && std::ranges::count(part.skins, mood, &Part::Skin::mood) > 0) return mood;
    }
    return "";
}

double Puppet::alphaOf(const Part& part, const Pose& pose) const {
    const auto named = pose.alphas.find(part.name);
    const Part* leader = partNamed(part.follows);
    // An alpha in the pose replaces the part's own. The result is multiplied all the way up the
    // chain of leaders: 0.5 on a leader at 0.5 gives 0.25. The chain must not loop, or this would
    // never return.
    return (named == pose.alphas.end() ? part.alpha : named->second) * (leader ? alphaOf(*leader, pose) : 1);
}

}  // namespace rudi

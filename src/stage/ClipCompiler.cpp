/*
 * Turns JSON descriptions of clips into the definitions that clips are made from. `merged` folds
 * in the entries a node uses, then `build` reads its content and its timeline; a child goes
 * through `placementOf` and `definitionOf` back into `build`, so the tree is compiled depth first.
 * Colours and tint travel down in a `Paint`, of which each build has its own copy, while
 * `nesting_` is shared by the builds in progress and stops clips that contain themselves. Within a
 * timeline, placements and labels come first, scripts after them, and cast numbers once the frames
 * are fixed.
 */
#include "stage/ClipCompiler.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "stage/ClipLibrary.h"
#include "stage/DrawingSheets.h"
#include "stage/NodeReading.h"
#include "stage/Numbers.h"
#include "stage/Template.h"

namespace rudi {
namespace {

// One limit for three kinds of recursion: entries using entries, clips inside clips, and parts
// following parts. A circle is recognised only by exceeding it, so an honest chain that long is
// refused as well.
constexpr int kDeepestNesting = 40;

// Goes through the underlying object, so a node that is no JSON object throws here.
template <class Test>
std::ptrdiff_t countKeys(const Json& node, Test test) {
    const auto& members = node.get_ref<const Json::object_t&>();
    return std::count_if(members.begin(), members.end(), [&test](const auto& member) { return test(member.first); });
}

/// A clip's own position and scale belong to whoever creates it, so an entry that places itself is put one level down.
Json unplaced(Json entry) {
    if (countKeys(entry, node::placesChild) == 0) return entry;
    Json outer = Json::object();
    outer["children"].push_back(std::move(entry));
    return outer;
}

// Frames count from 1 and the vector from 0, so frame 1 is `frames[0]`. The vector must have its
// size before labels or scripts are put on it.
ClipDefinition::Frame& frameAt(ClipDefinition& definition, int frame) {
    if (frame < 1 || frame > static_cast<int>(definition.frames.size())) {
        throw std::invalid_argument("there is no frame " + std::to_string(frame));
    }
    return definition.frames[static_cast<std::size_t>(frame - 1)];
}

// Keeps two look-ups in agreement: the label on a frame and the frame of a label. That holds only
// while both are unique, so a second label on a frame and a second frame for a label are both
// refused.
void addLabel(ClipDefinition& definition, const std::string& label, int frame) {
    std::string& onFrame = frameAt(definition, frame).label;
    if (!onFrame.empty()) throw std::invalid_argument("the labels " + onFrame + " and " + label + " share a frame");
    if (!definition.labels.emplace(label, frame).second) throw std::invalid_argument(label + " labels two frames");
    onFrame = label;
}

// Inside a page the frames count from the page's start: label frame 3 with an offset of 10 goes on
// frame 13.
void addLabels(ClipDefinition& definition, const Json& node, int offset) {
    if (!node.contains("labels")) return;
    for (const auto& [label, frame] : node["labels"].items()) addLabel(definition, label, frame.get<int>() + offset);
}

// Gives frames with the same placements in a row the same number, which `Clip::showFrame` compares
// to see whether children come or go. Changes are marked first and then summed up. With 10 frames
// and placements on 1 to 4 and 3 to 10, the marks fall on 3 and 5, so frames 1 and 2 get 0, 3 and
// 4 get 1, and the rest get 2.
void numberCasts(ClipDefinition& definition) {
    const int frames = static_cast<int>(definition.frames.size());
    for (const Placement& placement : definition.placements) {
        for (const int change : {placement.first, placement.last + 1}) {
            if (change > 1 && change <= frames) frameAt(definition, change).cast = 1;
        }
    }
    int cast = 0;
    for (auto& frame : definition.frames) frame.cast = cast += frame.cast;
}

/// A part that follows a part that follows it would have no place at all.
void refuseCircles(const std::vector<Placement>& placements) {
    // Walks from each part up its chain of leaders. This also finds leaders that don't exist, and
    // it keeps `Clip::matrix`, which climbs the same chain, from recursing without end.
    for (const Placement& start : placements) {
        const Placement* part = &start;
        for (int steps = 0; !part->follows.empty(); ++steps) {
            const auto leader = std::find_if(placements.begin(), placements.end(),
                                             [part](const Placement& other) { return other.name == part->follows; });
            if (leader == placements.end()) throw std::invalid_argument("there is no " + part->follows + " to follow");
            if (steps > kDeepestNesting) throw std::invalid_argument(leader->name + " follows itself");
            part = &*leader;
        }
    }
}

// A box at 10, 20 that is 30 wide and 40 high gives the path M10 20H40V60H10Z. The colour holds
// red in the top byte, then green and blue: 0xff8000 becomes rgb(255,128,0).
std::string rectangleSvg(const Rect& box, Color fill) {
    std::ostringstream svg;
    svg << "<path d='M" << box.x << ' ' << box.y << 'H' << box.right() << 'V' << box.bottom() << 'H' << box.x
        << "Z' fill='rgb(" << (fill >> 16U) << ',' << (fill >> 8U & 0xffU) << ',' << (fill & 0xffU) << ")'/>";
    return svg.str();
}

}  // namespace

std::shared_ptr<const ClipDefinition> ClipCompiler::compileEntry(const std::string& name) {
    // Merges and builds directly instead of calling `definitionOf`, which would ask the library
    // for the finished definition of this very entry.
    return build(merged({{"use", name}}), {});
}

std::shared_ptr<const ClipDefinition> ClipCompiler::compile(const Json& description) {
    return definitionOf(unplaced(description), {});
}

/// The node with what it uses worked in.
Json ClipCompiler::merged(Json node, int depth) {
    if (!node.contains("use")) return node;
    const std::string name = node["use"];
    if (depth > kDeepestNesting) throw std::invalid_argument(name + " uses itself");

    // The entry's own uses are resolved before this node's values go on top, so the outermost node
    // has the last word. `unplaced` comes before that, so a position in the entry can't mix with
    // one given by the node.
    Json base = merged(unplaced(filledIn(library_.entry(name), node.value("with", Json::object()))), depth + 1);
    // A name with a leading underscore leaves the class as it is: if `_big` uses `Hat`, the result
    // still has the class `Hat`.
    if (!name.starts_with('_')) base["class"] = name;
    // The node's own values are moved into the base, which may hold a floor's worth of children.
    for (auto& [key, value] : node.get_ref<Json::object_t&>()) {
        // Children are added to the entry's and not put in their place: [a, b] in the entry and
        // [c] in the node give [a, b, c], with c on top. Colours are merged by name, the node's
        // winning, and other keys are replaced whole.
        if (key == "children" && base.contains(key)) {
            Json& children = base[key];
            if (children.is_array() && value.is_array()) {
                auto& more = value.get_ref<Json::array_t&>();
                children.get_ref<Json::array_t&>().insert(children.get_ref<Json::array_t&>().end(),
                                                          std::make_move_iterator(more.begin()),
                                                          std::make_move_iterator(more.end()));
            } else {
                children.insert(children.end(), value.begin(), value.end());
            }
        } else if (key == "colors" && base.contains(key)) {
            base[key].update(value);
        } else if (key != "use" && key != "with") {
            base[key] = std::move(value);
        }
    }
    return base;
}

std::shared_ptr<const ClipDefinition> ClipCompiler::definitionOf(const Json& node, Paint paint) {
    if (!node.contains("use")) return build(node, std::move(paint));

    const std::string name = node["use"];
    // A named class starts with its own colours, while inline parts and underscore entries take on
    // those around them. The tint stays in either case.
    if (!name.starts_with('_')) paint.colors.clear();
    const auto changes = [](const std::string& key) { return key != "use" && !node::placesChild(key); };
    // Without paint or changes the result is the entry itself, so the library's definition is
    // shared. Keys that only place the child don't count as changes, since they end up in the
    // `Placement`; `with` does count.
    if (paint.plain() && countKeys(node, changes) == 0 && library_.has(name)) return library_.definition(name);
    return build(merged(node), std::move(paint));
}

std::shared_ptr<const ClipDefinition> ClipCompiler::build(const Json& node, Paint paint) {
    if (++nesting_ > kDeepestNesting) throw std::invalid_argument("a clip contains itself");
    if (node.contains("colors")) {
        // What is asked for further out wins over a part's own colours.
        for (const auto& [name, color] : node["colors"].items()) paint.colors.emplace(name, color.get<std::string>());
    }
    if (node.contains("tint")) {
        // Unlike the colours, a tint further in replaces the one from further out.
        paint.tint = node::color(node["tint"].at(0));
        paint.tintAmount = node["tint"].at(1);
    }

    // Comes before the check for unknown keys, since a form reads the description itself and may
    // have keys of its own.
    if (node.contains("form")) {
        Json description = node;
        // Walks `node` and erases from the copy, because erasing from the object being walked
        // would invalidate the iterator.
        for (const auto& [key, value] : node.items()) {
            if (node::placesChild(key)) description.erase(key);
        }
        Json plain = merged(unplaced(library_.form(node["form"])(description, library_)));
        if (node.contains("class")) plain["class"] = node["class"];
        auto expanded = build(plain, std::move(paint));
        --nesting_;
        return expanded;
    }

    node::refuseUnknownKeys(node);
    auto definition = std::make_shared<ClipDefinition>();
    readContent(node, paint, *definition);
    readTimeline(node, paint, *definition);
    // The whole subtree is flattened into one list of drawings. The pieces have to be collected
    // before the definition is overwritten, and afterwards only class name, box and crop remain,
    // so the parts can no longer be found by name.
    if (node.value("still", false)) {
        std::vector<Scenery::Piece> pieces;
        collectScenery(*definition, {}, 1, pieces);
        *definition = {.className = definition->className, .box = definition->box, .crop = definition->crop};
        definition->scenery = std::make_shared<Scenery>(std::move(pieces));
    }
    --nesting_;
    return definition;
}

void ClipCompiler::readContent(const Json& node, const Paint& paint, ClipDefinition& definition) {
    const auto rectAt = [&node](const char* key) {
        return node.contains(key) ? std::optional(node::rect(node[key])) : std::nullopt;
    };
    DrawingSheets& sheets = library_.sheets();
    definition.className = node.value("class", "");
    if (node.contains("draw")) definition.drawing = sheets.drawing(node["draw"].get<std::string>(), paint);
    // Read after `draw`, so `svg` wins if a node has both.
    if (node.contains("svg")) definition.drawing = sheets.inlineDrawing(node["svg"], paint, file_, rectAt("extent"));
    if (node.contains("text")) definition.text = node::text(node);
    if (node.contains("fill")) definition.fill = node::color(node["fill"]);
    definition.box = rectAt("box");
    definition.crop = rectAt("crop");
    definition.whole = node.value("whole", false);
    if (definition.fill && !definition.box) throw std::invalid_argument("a fill needs a box");
}

void ClipCompiler::readTimeline(const Json& node, const Paint& paint, ClipDefinition& definition) {
    // Placed before the pages' children and so beneath them, as the order of the placements is the
    // stacking order.
    if (node.contains("children")) placeChildren(node["children"], paint, {}, definition);

    std::vector<std::pair<int, Json>> scripts;  // read last, when all labels are known
    const auto addScripts = [&scripts](const Json& owner, int offset) {
        if (!owner.contains("scripts")) return;
        for (const auto& [frame, script] : owner["scripts"].items())
            scripts.emplace_back(std::stoi(frame) + offset, script);
    };

    int frames = 0;
    static const Json kNoPages = Json::object();
    const Json& pages = node.contains("pages") ? node["pages"] : kNoPages;
    for (const auto& [label, page] : pages.items()) {
        // After a first page of one frame, a page of 10 frames ending in "loop" has offset 1. It
        // brings the total to 1 + 10 + 1 = 12, is labelled on frame 2, shows 2 to 11, and jumps
        // from 12 back to 2.
        const int offset = frames;
        const bool segment = page.is_object();
        const std::string end = segment ? page.value("end", "stop") : "stop";
        // A jump needs a frame of its own, since the frame that jumps is never seen.
        frames += (segment ? page.value("frames", 1) : 1) + (end == "stop" ? 0 : 1);
        definition.frames.resize(static_cast<std::size_t>(frames));
        // Pages in an array have only indices for keys, which are no labels.
        if (pages.is_object()) addLabel(definition, label, offset + 1);
        scripts.emplace_back(frames,
                             end == "stop" ? Json(end) : Json{{"play", end == "loop" ? Json(offset + 1) : Json(end)}});
        addLabels(definition, page, offset);
        // Comes after the page's end script: of two scripts on one frame the later in the list
        // stays, so a page's own script replaces its ending, and a script of the whole node
        // replaces both.
        addScripts(page, offset);
        if (!segment || page.contains("children")) {
            // The stretch takes in the jumping frame too. Children without `in` are therefore
            // present at both ends of a loop and stay the same clips as it goes round.
            placeChildren(segment ? page["children"] : page, paint, {offset, frames}, definition);
        }
    }
    // At least one frame, because `Clip::advance` divides by the count. The maximum is never below
    // what the pages need, so none of their frames is cut off.
    definition.frames.resize(static_cast<std::size_t>(std::max({1, frames, node.value("frames", 1)})));
    addLabels(definition, node, 0);
    addScripts(node, 0);

    for (const auto& [frame, script] : scripts) {
        auto read = std::make_shared<FrameScript>(scriptOf(script, paint, definition));
        // A jump runs the script of the frame it lands on, so this one would call itself without
        // end.
        if (read->jumpTo == frame) throw std::invalid_argument("frame " + std::to_string(frame) + " jumps to itself");
        frameAt(definition, frame).script = std::move(read);
    }
    numberCasts(definition);
    refuseCircles(definition.placements);
}

void ClipCompiler::placeChildren(const Json& children, const Paint& paint, Stretch stretch,
                                 ClipDefinition& definition) {
    for (const Json& child : children.get_ref<const Json::array_t&>()) {
        // Compiled once for all copies, which share the definition and differ only in transform,
        // delay and range.
        const Placement original = placementOf(child, paint);
        const auto place = [&](std::optional<Matrix> copy, int delay) {
            Placement& placement = definition.placements.emplace_back(original);
            placement.copy = copy;
            placement.delay = stretch.offset + delay;
            // With an offset of 10, `in` from 3 to 8 and a copy's delay of 2, the delay becomes 12
            // and the range 15 to 20, cut to the stretch. Without `in` the part is there from the
            // stretch's first frame, and a delay only holds back its tracks.
            placement.first = child.contains("in") ? original.first + placement.delay : 1;
            placement.first = std::max(placement.first, stretch.offset + 1);
            placement.last = std::min(original.last + placement.delay, stretch.last);
        };
        if (!child.contains("copies")) {
            place(std::nullopt, 0);
            continue;
        }
        for (const Json& row : child["copies"]) {
            // A row is x, y, scale, rotation and delay; the last three may be left off and then
            // are 1, 0 and 0.
            const auto column = [&row](std::size_t i, double otherwise) {
                return i < row.size() ? row[i].get<double>() : otherwise;
            };
            const double scale = column(2, 1);
            // A negative scale mirrors left to right only: -0.5 gives -0.5 across and 0.5 down.
            place(Matrix::of({row.at(0), row.at(1)}, {scale, std::abs(scale)}, column(3, 0)),
                  static_cast<int>(column(4, 0)));
        }
    }
}

Placement ClipCompiler::placementOf(const Json& node, const Paint& paint) {
    if (!node.is_object()) throw std::invalid_argument(node.dump() + " is not a node");
    Placement placement;
    // Needed before the start frame below, which is looked up in the finished definition.
    placement.definition = definitionOf(node, paint);
    placement.name = node.value("name", "");
    if (node.contains("at")) placement.at = node::point(node["at"]);
    if (node.contains("scale")) placement.scale = node::point(node["scale"]);
    placement.rotation = node.value("rotate", 0.0);
    placement.alpha = node.value("alpha", 1.0);
    placement.visible = node.value("visible", true);
    placement.deaf = node.value("deaf", false);
    placement.follows = node.value("follows", "");
    // A pivot in the node wins over the one the drawing carries as an attribute.
    if (node.contains("pivot")) {
        placement.pivot = node::point(node["pivot"]);
    } else if (node.contains("draw")) {
        const auto pivot = library_.sheets().attribute(node["draw"].get<std::string>(), "data-pivot");
        if (pivot) std::istringstream(*pivot) >> placement.pivot.x >> placement.pivot.y;
    }
    if (node.contains("in")) {
        placement.first = node["in"].at(0);
        placement.last = node["in"].at(1);
    }
    if (node.contains("keys")) placement.tracks = node::tracks(node["keys"]);

    // If both `play` and `frame` are given, `play` decides. With neither, the start frame is not
    // set here and `Clip::instantiate` makes no jump when it is 0.
    placement.startsPlaying = node.contains("play");
    if (placement.startsPlaying || node.contains("frame")) {
        placement.startFrame = node::frameIn(*placement.definition, node[placement.startsPlaying ? "play" : "frame"]);
    }
    if (node.contains("show")) {
        for (const auto& [path, label] : node["show"].items())
            placement.show.emplace_back(path, label.get<std::string>());
    }
    placement.hide = node.value("hide", std::vector<std::string>());
    return placement;
}

// An added part leaves `play` unset, so the clip goes on playing or standing as it was. A string
// other than "stop" and "play" has no keys and ends in the exception.
FrameScript ClipCompiler::scriptOf(const Json& script, const Paint& paint, const ClipDefinition& definition) {
    if (script == "stop" || script == "play") return {.play = script == "play"};
    if (script.contains("add")) return {.add = placementOf(script["add"], paint)};
    const bool play = script.contains("play");
    if (!play && !script.contains("stop")) throw std::invalid_argument(script.dump() + " is not a script");
    return {.play = play, .jumpTo = node::frameIn(definition, script[play ? "play" : "stop"])};
}

// Pieces are added from bottom to top: fill, drawing, earlier scenery, then children. `matrix`
// leads from this definition to the still clip, and alphas multiply, so 0.5 inside 0.5 comes out
// as 0.25.
void ClipCompiler::collectScenery(const ClipDefinition& definition, const Matrix& matrix, double alpha,
                                  std::vector<Scenery::Piece>& pieces) {
    if (definition.text || definition.frames.size() > 1)
        throw std::invalid_argument("still scenery has text or frames");
    // The box can be read unchecked, as `readContent` refuses a fill without one.
    if (definition.fill) {
        const std::string svg = rectangleSvg(*definition.box, *definition.fill);
        pieces.push_back({library_.sheets().inlineDrawing(svg, {}, file_, definition.box), matrix, alpha});
    }
    if (definition.drawing) pieces.push_back({definition.drawing, matrix, alpha});
    if (definition.scenery) {
        for (const auto& piece : definition.scenery->pieces()) {
            pieces.push_back({piece.drawing, matrix * piece.matrix, alpha * piece.alpha});
        }
    }
    for (const Placement& child : definition.placements) {
        // The same order as in `Clip::matrix`, with the copy outside the part's own transform. An
        // invisible child is left out with all it contains.
        const Matrix own =
            child.copy.value_or(Matrix{}) * Matrix::of(child.at, child.scale, child.rotation, child.pivot);
        if (child.visible) collectScenery(*child.definition, matrix * own, alpha * child.alpha, pieces);
    }
}

}  // namespace rudi

/*
 * Builds a scratch assets folder with made-up floors and runs the real field on it, for tests that
 * need to know exactly what lies where. `enter` turns a floor plan into JSON, loads a new clip
 * library from it, and builds the harness and the field on top; `rebuildAt` then sets the starting
 * place and loads the floor. The other helpers act as the player, by holding arrows and tapping,
 * or as the hub, by taking requests. Those that wait give up after a set number of frames, so a
 * field that does nothing fails a test and does not hang it.
 */
#include "FieldFixture.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Folders.h"
#include "platform/Svg.h"
#include "records/GeneralClasses/Lookup.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

namespace fs = std::filesystem;

// The ground ends at 4000 in each direction, so a part at 9000 exists for the field to find but is
// not met by a walker on the ground.
constexpr Rect kOutOfReach{9000, 9000, 10, 10};
/// The picture of a floor, on which the walker stands wherever a test puts it.
constexpr Rect kGround{-4000, -4000, 8000, 8000};

// The walker has a mark of its own for each way it faces, and each face a square, so that what is shown can be told
// apart; all lie within their boxes.
constexpr const char* kFigures = R"({
  "Walker": {"use": "_walkerSensors", "pages": {
    "walkIdleStart": {"frames": 8, "end": "loop", "children": [{"svg": "<circle cy='-10' r='4'/>"}]},
    "walkLeftStart": {"frames": 8, "end": "loop", "children": [{"svg": "<circle cx='-2' cy='-10' r='4'/>"}]},
    "walkRightStart": {"frames": 8, "end": "loop", "children": [{"svg": "<circle cx='2' cy='-10' r='4'/>"}]},
    "walkUpStart": {"frames": 8, "end": "loop"}, "walkDownStart": {"frames": 8, "end": "loop"},
    "surpriseStart": [], "surpriseStartRight": []}},
  "Face1": {"box": [0, 0, 1, 1], "children": [{"svg": "<rect width='1' height='1' fill='red'/>"}]},
  "Face2": {"box": [0, 0, 1, 1], "children": [{"svg": "<rect width='1' height='1' fill='green'/>"}]},
  "Face3": {"box": [0, 0, 1, 1], "children": [{"svg": "<rect width='1' height='1' fill='blue'/>"}]}
})";

// Gives a plan's entry the pages and labels that go with its name; other names get a plain box. A
// plan therefore chooses behaviour by how it names a part.
Json childOf(const std::string& name, const Rect& box) {
    const Json bounds = {box.x, box.y, box.width, box.height};
    Json child = {{"name", name}, {"box", bounds}};
    if (name.starts_with("treasure")) child["pages"] = Json::parse("[[], []]");
    if (name == "UNDERTAKER") {
        child["pages"] = Json::parse(R"({"shut": [], "openStart": {"frames": 6, "labels": {"openEnd": 5}},
                                         "closeStart": []})");
    }
    if (name == "specialEncounter") {
        child["pages"] =
            Json::parse(R"({"hidden": [], "encounterStart": {"frames": 9, "labels": {"encounterEnd": 8}}})");
    }
    if (name == "EXIT") child["children"] = Json::parse(R"([{"name": "exitSign", "box": [-45, 16, 90, 16]}])");
    if (name == "lockedDoor") {
        // The hit box has the door's bounds while closed and lies out of reach once open, so an
        // opened door no longer blocks. The inner call ends at once, as `doorHitBox` matches none
        // of the names above.
        child["pages"]["closed"] = Json::array({{{"name", "doorHitBox"}, {"box", bounds}}});
        child["pages"]["open"] = Json::array({childOf("doorHitBox", kOutOfReach)});
    }
    return child;
}

Json floorsOf(const LevelDefinition& level, const FloorPlan& plan) {
    Json floors;
    for (const LevelFloor& floor : level.floors) {
        // `emplace` leaves a name that is already there alone, so the plan goes in first and the
        // fillers follow. With `HB1` in the plan and three hit boxes on the floor, `HB1` keeps its
        // place and `HB2` and `HB3` go out of reach.
        FloorPlan all = plan;
        all.emplace("ground", kGround);
        for (int n = 1; n <= floor.hitBoxes; ++n) all.emplace("HB" + std::to_string(n), kOutOfReach);
        for (int n = 1; n <= floor.enemies; ++n) all.emplace("enemy" + std::to_string(n), kOutOfReach);
        Json& children = floors[floor.clip]["children"] = Json::array();
        // The map is sorted, so children are laid in the order of their names: `nurse` comes after
        // `npc4` whatever order a test writes them in.
        for (const auto& [name, box] : all) children.push_back(childOf(name, box));
    }
    return floors;
}

}  // namespace

/// A scratch assets folder: the field's own files, and floors made to order.
struct FieldFixture::Assets {
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("rudiredazu-field-" + std::to_string(getpid()));
    SvgMeasurer measurer;
    std::unique_ptr<ClipLibrary> library;

    Assets() {
        // A folder left by an earlier process with the same number would mix its files with these.
        fs::remove_all(folder);
        for (const char* path :
             {"text", "library/field", "library/kit.json", "library/common.svg", "library/floors/walker.json",
              "library/items/materials.svg", "library/items/parts.svg", "library/items/paints.svg"}) {
            // Copying does not make the folders above its target, so they have to exist first.
            fs::create_directories((folder / path).parent_path());
            fs::copy(assetsFolder() / path, folder / path, fs::copy_options::recursive);
        }
        std::ofstream(folder / "library/figures.json") << kFigures;
    }
    ~Assets() { fs::remove_all(folder); }

    void lay(const Json& floors) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the library reads the folder.
        std::ofstream(folder / "library/floors/plans.json") << floors;
        library = std::make_unique<ClipLibrary>(folder, measurer);
    }
};

// The constructor and destructor are defined here because `unique_ptr` needs the whole of `Assets`
// to destroy it, and the header only declares it.
FieldFixture::FieldFixture() : assets_(std::make_unique<Assets>()) {}
FieldFixture::~FieldFixture() = default;

void FieldFixture::enter(std::string_view floorName, const FloorPlan& plan) {
    // The field goes before the harness whose stage it uses, and both before `lay` replaces the
    // library that the harness was given.
    map.reset();
    game.reset();
    for (const LevelDefinition& level : allLevelDefinitions()) {
        const LevelFloor* floor = findRow(level.floors, &LevelFloor::name, floorName);
        if (!floor) continue;
        assets_->lay(floorsOf(level, plan));
        game = std::make_unique<Harness>(1, *assets_->library);
        map = std::make_unique<GameMapClass>(game->stage);
        game->stage.root()->addChild(map->view);
        map->mapChar.fill("Walker");
        map->charPortrait = {"Face1", "Face2", "Face3"};
        map->gameMapAllEquipArray = catalogue.allEquipArray;
        map->allBookArray = catalogue.allBookArray;
        map->progress.gameChapter = 1;
        map->currentLevelName = level.levelName;
        // The row found lies within `level.floors`, so its distance from the first one is the
        // floor's number, counted from 0.
        map->currentFloor = static_cast<int>(floor - level.floors.data());
        rebuildAt(kOrigin);
        return;
    }
    // A misspelt floor stops the test here, as otherwise it would go on with no field at all.
    throw std::out_of_range("no floor is named " + std::string(floorName));
}

void FieldFixture::rebuildAt(Point place) {
    // The field keeps the floor's position and not the walker's, so the place is converted first;
    // `place()` converts it back with the same function.
    map->mapStartingX = underWalker(place).x;
    map->mapStartingY = underWalker(place).y;
    map->GameMapLevelLoader();
    map->GameMapGo();
}

void FieldFixture::walk(std::string_view arrow, int frames) {
    // The centre is taken once, so that the finger is lifted where it was put down.
    const Point finger = game->shown(arrow).at(0)->stageBounds().centre();
    game->stage.pointerDown(finger);
    game->run(frames);
    game->stage.pointerUp(finger);
}

bool FieldFixture::push() {
    // The icon comes a frame after the contact, so a tap after only one frame would miss it.
    game->run(2);
    return game->tap("GMI");
}

std::vector<std::string> FieldFixture::readTalk() {
    std::vector<std::string> lines;
    // When no talk comes within 100 frames the loop below is skipped and the list is empty, which
    // tests use to show that nobody spoke.
    game->runUntil([this] { return shows("BdialogueF"); }, 100);
    while (shows("BdialogueF")) {
        const ClipPtr box = game->shown("BdialogueF").at(0);
        const Rect boxBounds = box->stageBounds();
        // The portrait is the last child beside the box. Empty bounds mean that the line has none,
        // and there is nothing to measure.
        const Rect portrait = box->parent()->children().back()->stageBounds();
        if (!portrait.empty()) {
            EXPECT_NEAR(portrait.y, boxBounds.y, 2) << "the portrait stands level with the box";
            EXPECT_NEAR(portrait.bottom(), boxBounds.bottom(), 2);
            EXPECT_LE(portrait.right(), boxBounds.x);
        }
        // The line is read before the tap, which replaces it with the next or closes the box.
        lines.push_back(game->shown("line").at(0)->text());
        // A box whose button takes no tap would keep the loop going for ever.
        if (!game->tap("ACCEPTBUTTON")) break;
    }
    return lines;
}

GameMapStatus FieldFixture::request() {
    game->runUntil([this] { return map->gameMapStatus != GameMapStatus::none; }, 100);
    // The status is set back as it is read, so a second call reports only a new request. When none
    // came in time, this gives `none`.
    return std::exchange(map->gameMapStatus, GameMapStatus::none);
}

bool FieldFixture::awaitControl() {
    return game->runUntil([this] { return map->mayWalk(); }, 100);
}

bool FieldFixture::reads(std::string_view words) const {
    return isListed(game->shownTexts(), words);
}

}  // namespace rudi

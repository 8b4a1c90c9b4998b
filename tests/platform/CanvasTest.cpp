#include "platform/Canvas.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/SvgPainting.h"
#include "stage/Fixture.h"

namespace rudi {
namespace {

using Picture = StageTest;

Color colorAt(const Canvas& canvas, int x, int y) {
    Color color = 0;
    std::memcpy(&color, canvas.pixels() + std::ptrdiff_t{y} * canvas.pitch() + std::ptrdiff_t{x} * 4, sizeof color);
    return color & 0xffffffU;
}

/// Pixels that differ by more than the rounding of a soft edge, which may fall one way or the other with the box that
/// is painted at once, or with the part of a large piece that one parse of it draws.
int differingPixels(const Canvas& a, const Canvas& b) {
    const auto near = [](Color one, Color other) {
        for (unsigned shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>(one >> shift & 0xffU) - static_cast<int>(other >> shift & 0xffU)) > 3) {
                return false;
            }
        }
        return true;
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) count += static_cast<int>(!near(colorAt(a, x, y), colorAt(b, x, y)));
    }
    return count;
}

TEST_F(Picture, DrawingsAreStretchedToTheWindowRecolouredAndSharp) {
    make(
        R"({"children": [{"svg": "<rect class='coat' x='240' y='160' width='10' height='10'/>"}], "colors": {"coat": "#ff8000"}})");
    Canvas canvas(1920, 640);
    canvas.draw(*stage.root());
    EXPECT_EQ(colorAt(canvas, 959, 320), 0U);
    EXPECT_EQ(colorAt(canvas, 960, 320), 0xff8000U);
    EXPECT_EQ(colorAt(canvas, 999, 339), 0xff8000U);
    EXPECT_EQ(colorAt(canvas, 999, 340), 0U);
}

TEST_F(Picture, RepaintingWhatChangedGivesTheSameAsPaintingAll) {
    const ClipPtr floor = make(R"({"still": true, "children": [{"box": [-500, 0, 2000, 320], "fill": "#336633"},
        {"svg": "<circle r='30' fill='#884422'/>", "copies": [[120, 130], [400, 250]]}]})");
    make(R"({"frames": 12, "children": [
        {"use": "SKIPBUTTON", "in": [3, 9], "keys": {"3": {"alpha": 0.2, "x": 0}, "9": {"alpha": 1, "x": 200}}},
        {"text": "Hello", "at": [50, 200], "keys": {"1": {"scale": 1}, "12": {"scale": 2.7}}},
        {"crop": [300, 100, 40, 40], "children": [{"use": "ACCEPTBUTTON", "keys": {"1": {"at": [250, 90]}, "12": {"at": [290, 120]}}}]}]})");
    Canvas following(720, 500);
    for (int i = 0; i < 14; ++i, run(1)) {
        if (i == 6) floor->x -= 35;
        following.draw(*stage.root());
        Canvas fresh(720, 500);
        fresh.draw(*stage.root());
        ASSERT_EQ(differingPixels(following, fresh), 0) << "tick " << i;
    }
    following.draw(*stage.root());
    EXPECT_THAT(following.draw(*stage.root()), testing::IsEmpty());
}

TEST_F(Picture, TwoChangesFarApartRepaintTwoBoxesThatDoNotOverlap) {
    make(R"({"box": [0, 0, 480, 320], "fill": "#223344"})");
    const ClipPtr left = make(R"({"box": [0, 0, 20, 20], "fill": "#ff0000", "at": [10, 10]})");
    const ClipPtr right = make(R"({"box": [0, 0, 20, 20], "fill": "#00ff00", "at": [440, 280]})");
    Canvas canvas(960, 640);
    canvas.draw(*stage.root());
    left->x += 4;
    right->y -= 4;
    const std::vector<Rect> boxes = canvas.draw(*stage.root());
    double painted = 0;
    for (const Rect& box : boxes) {
        painted += box.width * box.height;
        for (const Rect& other : boxes) EXPECT_TRUE(&box == &other || box.intersected(other).empty());
    }
    // Each move covers 48 by 40 pixels and a rim of two: far less than the box round both.
    EXPECT_LE(painted, 2 * 52.0 * 56);
    Canvas fresh(960, 640);
    fresh.draw(*stage.root());
    EXPECT_EQ(differingPixels(canvas, fresh), 0);
}

TEST_F(Picture, AMirroredPieceLooksAsItsDrawingMirrored) {
    // Foes face left: a piece flipped by its placing, at rest and turned, against one whose drawing is flipped itself.
    constexpr const char* kFoe = "<path d='M 0 0 L 40 10 L 12 30 Z' fill='#cc3311'/><circle cx='30' cy='-5' r='6'/>";
    const auto foe = [&](const std::string& placing, const std::string& inside) {
        return make(("{\"children\": [{\"svg\": \"<g transform='" + inside + "'>" + kFoe + "</g>\", " + placing + "}]}")
                        .c_str());
    };
    const struct {
        const char* at;
        double rotate;
    } cases[] = {{"[120.25, 90]", 0}, {"[300, 200]", 25}};
    for (const auto& c : cases) {
        const std::string where = std::string("\"at\": ") + c.at + ", \"rotate\": " + std::to_string(c.rotate);
        const ClipPtr flipped = foe(where + ", \"scale\": [-1.5, 1.5]", "");
        Canvas mirrored(720, 500);
        mirrored.draw(*stage.root());
        stage.root()->removeChild(flipped);
        const ClipPtr drawn = foe(where + ", \"scale\": 1.5", "scale(-1 1)");
        Canvas plain(720, 500);
        plain.draw(*stage.root());
        stage.root()->removeChild(drawn);
        EXPECT_EQ(differingPixels(mirrored, plain), 0) << c.rotate;
    }
}

TEST_F(Picture, ADrawingCutIntoTilesOrBandsIsParsedOnceAndDrawnWhole) {
    // Both translucent, as the library confines such a group to the area that it is asked to draw: a piece of scenery
    // too large to keep whole, which four tiles cut and one sheet holds, and a drawing large enough to be made in two
    // bands, which one parse draws at once.
    make(
        R"({"still": true, "children": [{"svg": "<g opacity='0.5'><circle cx='128' cy='128' r='90' fill='#ff0000'/></g>"}]})");
    make(
        R"({"children": [{"svg": "<g opacity='0.5'><rect x='230' y='10' width='240' height='160' fill='#0000ff'/></g>"}]})");
    Canvas(96, 64).draw(*stage.root());  // which measures the drawings
    Canvas canvas(960, 640);
    const std::size_t before = documentsParsed();
    const std::size_t drawnBefore = documentsDrawn();
    canvas.draw(*stage.root());
    EXPECT_EQ(documentsParsed() - before, 2U);
    EXPECT_EQ(documentsDrawn() - drawnBefore, 2U);
    const auto near = [&](int x, int y, Color expected) {
        const Color found = colorAt(canvas, x, y);
        for (unsigned shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>(found >> shift & 0xffU) - static_cast<int>(expected >> shift & 0xffU)) > 1) {
                return false;
            }
        }
        return true;
    };
    for (const auto& [x, y] : {std::pair{200, 200}, {312, 200}, {200, 312}, {312, 312}}) {
        EXPECT_TRUE(near(x, y, 0x800000)) << x << ' ' << y;
    }
    for (const int y : {60, 300}) EXPECT_TRUE(near(600, y, 0x000080)) << y;
}

// As the view scrolls, the picture is moved as it stands and only what changed beside the scrolling is painted; the
// tiles that come into view are baked ahead by the helpers.
TEST_F(Picture, AFloorThatScrollsLooksAsOnePaintedAtOnce) {
    // A backdrop that stays put under the floor, one part of it showing below the floor's edge at soft sides; pieces
    // too large to keep whole, which each tile cuts from a sheet that the helpers make for several; a walker who stays
    // in the middle of the view and turns; and a button that stays put on top.
    make(R"({"box": [0, 0, 480, 320], "fill": "#000000"})");
    make(R"({"box": [30.25, 250, 300.5, 60], "fill": "#e08040"})");
    const ClipPtr floor = make(R"({"children": [
        {"still": true, "children": [
            {"svg": "<rect width='1600' height='280' fill='#204020'/>"},
            {"svg": "<g opacity='0.5'><circle cx='300' cy='160' r='150' fill='#c03030'/></g>"},
            {"svg": "<rect x='500' y='40' width='700' height='240' rx='40' fill='#3050c0'/>"},
            {"svg": "<circle cx='900' cy='200' r='30' fill='#f0f040'/>"}]},
        {"name": "walker", "at": [240, 160], "svg": "<rect x='-10' y='-30' width='20' height='30' fill='#e0e0e0'/>"}]})");
    make(R"({"at": [10, 10], "svg": "<rect width='60' height='24' rx='6' fill='#8060a0'/>"})");
    const ClipPtr walker = floor->find("walker");
    Canvas canvas(960, 640);
    for (int frame = 1; frame <= 80; ++frame) {
        floor->x -= 7.75;  // by half a pixel more or less than the view is moved
        walker->x += 7.75;
        walker->rotation = frame * 7;
        canvas.draw(*stage.root());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // for the helpers
        if (frame % 20 != 0) continue;
        Canvas fresh(960, 640);
        fresh.draw(*stage.root());
        EXPECT_EQ(differingPixels(canvas, fresh), 0) << frame;
    }
    EXPECT_EQ(colorAt(canvas, 2 * (900 - 620), 400), 0xf0f040U);
    EXPECT_EQ(colorAt(canvas, 62, 600), 0xe08040U);
    EXPECT_EQ(colorAt(canvas, 59, 600), 0x000000U);
}

// The tiles all round a new picture of a floor are made while the walker stands, and those that the view shows stay
// kept while it scrolls, however much else comes and goes: neither the first step nor a frame that paints the whole
// view again, as a scene that comes in over it does, makes a tile.
TEST_F(Picture, AFloorsTilesAreReadyForTheFirstStepAndStayWhileTheViewScrolls) {
    // Pieces too large to keep whole, so that each tile is cut from them, and the view's right edge a little short of
    // a tile's.
    const ClipPtr floor = make(R"({"at": [-30, 0], "children": [
        {"still": true, "children": [
            {"svg": "<rect width='3000' height='1000' fill='#204020'/>"},
            {"svg": "<rect x='100' y='100' width='2800' height='800' rx='60' fill='#3050c0'/>"}]},
        {"name": "walker", "at": [270, 160], "svg": "<rect x='-10' y='-30' width='20' height='30' fill='#e0e0e0'/>"}]})");
    const ClipPtr walker = floor->find("walker");
    Canvas canvas(960, 640);
    // The walker turns on the spot, which makes no raster, until the helpers have made what they will.
    const auto standStill = [&] {
        for (int frame = 0, quiet = 0; frame < 2000 && quiet < 20; ++frame) {
            const std::size_t parsed = documentsParsed();
            walker->rotation += 1;
            canvas.draw(*stage.root());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            quiet = documentsParsed() == parsed ? quiet + 1 : 0;
        }
    };
    const auto step = [&](double length) {
        floor->x -= length;
        walker->x += length;
    };
    canvas.draw(*stage.root());
    standStill();
    std::size_t before = documentsParsed();
    step(8);
    canvas.draw(*stage.root());
    EXPECT_EQ(documentsParsed(), before) << "the first step made tiles";

    // Drawings each shown once, larger together than the cache, pass by at the edge of the view while it scrolls.
    for (int frame = 0; frame < 40; ++frame) {
        step(4);
        const std::string passing = R"({"at": [470, 60], "svg": "<circle cx='100' cy='100' r=')" +
                                    std::to_string(90 + frame % 10) + "' fill='#" + std::to_string(100000 + frame) +
                                    R"('/>"})";
        const ClipPtr shown = make(passing.c_str());
        canvas.draw(*stage.root());
        shown->removeFromParent();
        canvas.draw(*stage.root());
    }
    standStill();
    before = documentsParsed();
    make(R"({"box": [0, 0, 480, 320], "fill": "#000000", "alpha": 0.5})");
    canvas.draw(*stage.root());
    EXPECT_EQ(documentsParsed(), before) << "the tiles in the middle of the view were made again";
    Canvas fresh(960, 640);
    fresh.draw(*stage.root());
    EXPECT_EQ(differingPixels(canvas, fresh), 0);
}

TEST_F(Picture, TheCacheStaysBoundedWhileAFloorScrolls) {
    const ClipPtr floor = make(R"({"still": true, "box": [0, 0, 40000, 320], "fill": "#336633"})");
    Canvas canvas(960, 640);
    for (; floor->x > -20000; floor->x -= 400) canvas.draw(*stage.root());
    EXPECT_EQ(colorAt(canvas, 500, 300), 0x336633U);
    EXPECT_LT(canvas.cachedBytes(), 24'000'000U);
}

// A picture that the game says it will show is made by the helpers while frames go by, so that the frame that shows it
// makes no raster of its own, and shows it as a frame without foresight would.
TEST_F(Picture, WhatIsForeseenIsMadeBeforeItIsShownAndTheFrameThatShowsItMakesNothing) {
    make(R"({"svg": "<rect width='40' height='40' fill='#30a030'/>"})");
    Canvas canvas(960, 640);
    canvas.draw(*stage.root());
    const ClipPtr next = stage.create(stage.library.compile(Json::parse(R"({"children": [
        {"svg": "<rect width='480' height='320' fill='#2040c0'/><circle cx='240' cy='160' r='100' fill='#c04020'/>"},
        {"svg": "<circle r='20' fill='#f0f000'/>", "at": [400, 60]}]})")));
    canvas.foresee(*next);
    const std::size_t before = canvas.cachedBytes();
    for (int frame = 0; frame < 1000 && canvas.cachedBytes() < before + 960 * 640 * 4; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        canvas.draw(*stage.root());
    }
    const std::size_t made = canvas.cachedBytes();
    ASSERT_GE(made, before + 960 * 640 * 4) << "the background was not made ahead";

    stage.root()->addChild(next);
    canvas.draw(*stage.root());
    EXPECT_EQ(canvas.cachedBytes(), made) << "the frame that showed it made rasters";
    Canvas fresh(960, 640);
    fresh.draw(*stage.root());
    EXPECT_EQ(differingPixels(canvas, fresh), 0);
    EXPECT_EQ(colorAt(canvas, 480, 320), 0xc04020U);
    EXPECT_EQ(colorAt(canvas, 800, 120), 0xf0f000U);
}

// Two pictures foreseen one after the other, a battle's background and a story's figures, both outlast all that the
// game shows meanwhile, which leaves none of them in the cache, and neither is made again when it is shown.
TEST_F(Picture, WhatIsForeseenIsHeldUntilItIsShownWhateverIsShownMeanwhile) {
    make(R"({"svg": "<rect width='40' height='40' fill='#30a030'/>"})");
    Canvas canvas(960, 640);
    canvas.draw(*stage.root());
    const auto picture = [&](const std::string& color, const std::string& more) {
        const Json svg = {{"svg", "<rect width='480' height='320' fill='" + color + "'/>" + more}};
        return stage.create(stage.library.compile({{"children", Json::array({svg})}}));
    };
    const auto foreseeAndWait = [&](const ClipPtr& next) {
        canvas.foresee(*next);
        const std::size_t parsed = documentsParsed();
        for (int frame = 0; frame < 1000 && documentsParsed() == parsed; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            canvas.draw(*stage.root());
        }
        ASSERT_GT(documentsParsed(), parsed) << "not made ahead";
    };
    const ClipPtr background = picture("#2040c0", "");
    const ClipPtr story = picture("#c04020", "<circle cx='240' cy='160' r='100' fill='#f0f000'/>");
    foreseeAndWait(background);
    foreseeAndWait(story);

    // Each a picture of its own, shown for a frame: more than the cache holds.
    std::vector<ClipPtr> meanwhile;
    for (int i = 0; i < 10; ++i) {
        meanwhile.push_back(picture("#1010" + std::to_string(10 + i), ""));
        stage.root()->addChild(meanwhile.back());
        canvas.draw(*stage.root());
        meanwhile.back()->removeFromParent();
    }
    for (const ClipPtr& shown : {background, story}) {
        stage.root()->addChild(shown);
        const std::size_t parsed = documentsParsed();
        canvas.draw(*stage.root());
        EXPECT_EQ(documentsParsed(), parsed) << "made again as it was shown";
        shown->removeFromParent();
    }
}

TEST_F(Picture, TextThatOverflowsItsBoxIsFoundUnlessItMayShrink) {
    make(R"({"text": "A rather long line", "size": 16, "width": 100})");
    make(R"({"text": "A rather long line too", "size": 16, "width": 100, "shrink": true})");
    make(R"({"text": "A rather long line wraps", "size": 16, "width": 100, "height": 40})");
    EXPECT_THAT(cutTexts(), testing::ElementsAre("A rather long line"));
}

}  // namespace
}  // namespace rudi

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GameFixture.h"
#include "platform/Window.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr SDL_TouchID kScreen = 7;
constexpr SDL_FingerID kFirst = 1;
constexpr SDL_FingerID kSecond = 2;

/// A new game in the sewers, in a real window that takes its events from SDL's queue. The fingers come as a
/// touch screen gives them: the first also as the mouse that the system makes of it, just before it.
class Touch : public GameFixture {
protected:
    Touch() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace("Touch", h.stage, ApplicationEvents{[] {}, [] {}, [](Key) {}});
        standAt({"sewers", 1, {-740, 635}});
        h.run(1);
        start_ = field.floorClip()->position();
        for (const auto& [kind, word] : {std::pair{Pointer::press, "press"}, std::pair{Pointer::release, "release"},
                                         std::pair{Pointer::click, "click"}}) {
            listeners_.push_back(h.stage.root()->on(kind, [this, word = word](const PointerEvent& event) {
                heard.emplace_back(word, nameOf(*event.target));
            }));
        }
    }

    void finger(Uint32 type, SDL_FingerID id, Point at) {
        const Point share{at.x / kStageWidth, at.y / kStageHeight};
        if (id == kFirst) {
            // Where the window is 960 by 640, as it opens.
            const int x = static_cast<int>(share.x * 960);
            const int y = static_cast<int>(share.y * 640);
            SDL_Event mouse{};
            if (type == SDL_FINGERDOWN || type == SDL_FINGERMOTION) {
                mouse.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = x, .y = y};
                SDL_PushEvent(&mouse);
            }
            if (type != SDL_FINGERMOTION) {
                const bool down = type == SDL_FINGERDOWN;
                mouse.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                .which = SDL_TOUCH_MOUSEID,
                                .button = SDL_BUTTON_LEFT,
                                .state = down ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                                .clicks = 1,
                                .x = x,
                                .y = y};
                SDL_PushEvent(&mouse);
            }
        }
        SDL_Event touch{};
        touch.tfinger = {.type = type,
                         .touchId = kScreen,
                         .fingerId = id,
                         .x = static_cast<float>(share.x),
                         .y = static_cast<float>(share.y)};
        SDL_PushEvent(&touch);
        window->handleEvents();
    }

    Point centreOf(std::string_view name) const { return h.shown(name).at(0)->stageBounds().centre(); }
    /// How far the floor has moved under the walker.
    Point moved() const {
        const Point now = field.floorClip()->position();
        return {now.x - start_.x, now.y - start_.y};
    }

    std::optional<Window> window;
    /// The presses, releases and clicks that the stage heard, with the instance or class names of what they hit.
    std::vector<std::pair<std::string, std::string>> heard;

private:
    static std::string nameOf(const Clip& clip) { return clip.name.empty() ? clip.className() : clip.name; }

    Point start_;
    std::vector<Handle> listeners_;
};

TEST_F(Touch, ATapOnAButtonIsOneTap) {
    const Point button = h.reach(h.shown("StatusMB").at(0)).value();
    finger(SDL_FINGERDOWN, kFirst, button);
    finger(SDL_FINGERUP, kFirst, button);
    EXPECT_THAT(heard, ElementsAre(Pair("press", "StatusMB"), Pair("release", "StatusMB"), Pair("click", "StatusMB")));
    EXPECT_EQ(field.gameMapStatus, GameMapStatus::statusMenu);
}

TEST_F(Touch, AFingerHeldOnAnArrowWalksAndLiftedAnywhereStops) {
    finger(SDL_FINGERDOWN, kFirst, centreOf("rightArrow"));
    h.run(3);
    EXPECT_EQ(moved(), (Point{-30, 0}));

    // A second finger is not heard while the first is down.
    finger(SDL_FINGERDOWN, kSecond, centreOf("leftArrow"));
    finger(SDL_FINGERUP, kSecond, centreOf("leftArrow"));
    h.run(2);
    EXPECT_EQ(moved(), (Point{-50, 0}));

    finger(SDL_FINGERMOTION, kFirst, centreOf("downArrow"));
    h.run(2);
    finger(SDL_FINGERMOTION, kFirst, {400, 100});
    h.run(1);
    EXPECT_EQ(moved(), (Point{-50, -30})) << "off the pad the finger still holds it";

    finger(SDL_FINGERUP, kFirst, {400, 100});
    h.run(3);
    EXPECT_EQ(moved(), (Point{-50, -30}));
    EXPECT_EQ(field.walker()->currentLabel(), "walkIdleStart");
    EXPECT_THAT(heard, ElementsAre(Pair("press", "rightArrow"), Pair("release", testing::_)));
}

TEST_F(Touch, AFingerWhoseLiftIsLostWithTheWindowsFocusIsLiftedThere) {
    finger(SDL_FINGERDOWN, kFirst, centreOf("rightArrow"));
    h.run(2);
    SDL_Event lost{};
    lost.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    SDL_PushEvent(&lost);
    window->handleEvents();
    h.run(3);
    EXPECT_EQ(field.walker()->currentLabel(), "walkIdleStart");

    // The next finger is the pointer, though the first never lifted.
    const Point button = h.reach(h.shown("StatusMB").at(0)).value();
    finger(SDL_FINGERDOWN, kSecond, button);
    finger(SDL_FINGERUP, kSecond, button);
    EXPECT_EQ(field.gameMapStatus, GameMapStatus::statusMenu);
}

}  // namespace
}  // namespace rudi

#include "platform/Window.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Owned.h"

namespace rudi {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using Time = std::chrono::steady_clock;

constexpr auto kTick = std::chrono::duration_cast<Time::duration>(std::chrono::seconds(1)) / kTicksPerSecond;
// After a longer stall the game takes up from where it was, rather than racing to catch up.
constexpr int kMostTicksPerFrame = 6;

SdlSurface surfaceOf(const Canvas& canvas) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels(), canvas.width(), canvas.height(), 32,
                                                         canvas.pitch(), SDL_PIXELFORMAT_RGB888));
}

[[noreturn]] void cannotOpen(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

}  // namespace

Window::Window(const std::string& title, Stage& stage, ApplicationEvents events)
    : stage_(stage), events_(std::move(events)), video_(SDL_INIT_VIDEO) {
    if (!video_.started()) cannotOpen(SDL_GetError());
    // Fingers are heard as fingers, and the mouse as a mouse, each only once (see `handle`).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL falls back on a screen that nobody sees, where the game would run for ever.
    if (driver == "offscreen" && SDL_getenv("SDL_VIDEODRIVER") == nullptr) cannotOpen("there is no display");
    // X11 takes pixels as they are. Going through OpenGL would only load its drivers.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    constexpr int kWidth = static_cast<int>(kStageWidth);
    constexpr int kHeight = static_cast<int>(kStageHeight);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 2 * kWidth, 2 * kHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) cannotOpen(SDL_GetError());
    // Below the design's own size its smallest letters would no longer be legible.
    SDL_SetWindowMinimumSize(window_, kWidth, kHeight);
    SDL_StopTextInput();
}

Window::~Window() {
    stage_.foresight = nullptr;
    SDL_DestroyWindow(window_);
}

void Window::setIcon(const Clip& picture) {
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize, picture.localBounds());
    canvas.draw(picture);
    SDL_SetWindowIcon(window_, surfaceOf(canvas).get());
}

void Window::run() {
    draw();
    for (auto due = Time::now(); !closed_; std::this_thread::sleep_until(due)) {
        handleEvents();
        const auto now = Time::now();
        for (due = std::max(due, now - (kMostTicksPerFrame - 1) * kTick); due <= now; due += kTick) stage_.tick();
        draw();
    }
}

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        // A mouse that a finger stands in for, where the system makes one, would give each touch twice.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) stage_.pointerMove(onStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                stage_.pointerDown(onStage(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                stage_.pointerUp(onStage(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // And so would a finger that stands in for the mouse.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN: {
            const bool back = event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
            events_.keyDown(back ? Key::back : Key::other);
            if (back) SDL_MinimizeWindow(window_);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events_.focusGained();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                liftFinger();
                events_.focusLost();
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                exposed_ = true;
            break;
        default:
            break;
    }
}

// The game has one pointer: the first finger down is it until it lifts, and the others meanwhile go unheard.
void Window::handleFinger(const SDL_TouchFingerEvent& finger) {
    const std::pair<std::int64_t, std::int64_t> id{finger.touchId, finger.fingerId};
    if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = id;
    if (finger_ != id) return;
    // A finger is placed in the window as a whole, which the design fills.
    const Point position{finger.x * kStageWidth, finger.y * kStageHeight};
    fingerAt_ = position;
    if (finger.type == SDL_FINGERDOWN) stage_.pointerDown(position);
    if (finger.type == SDL_FINGERMOTION) stage_.pointerMove(position);
    if (finger.type == SDL_FINGERUP) liftFinger();
}

// A window that loses the screen may never hear its finger lift, and then no finger would be heard again: so the
// finger counts as lifted where it was last seen.
void Window::liftFinger() {
    if (!finger_) return;
    finger_.reset();
    stage_.pointerUp(fingerAt_);
}

Point Window::onStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {(x + 0.5) * kStageWidth / width, (y + 0.5) * kStageHeight / height};
}

void Window::draw() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    if (!canvas_ || canvas_->width() != screen->w || canvas_->height() != screen->h) {
        stage_.foresight = nullptr;
        canvas_.reset();
        canvas_ = std::make_unique<Canvas>(screen->w, screen->h);
        stage_.foresight = canvas_.get();
    }

    std::vector<SDL_Rect> changed;
    for (const Rect& box : canvas_->draw(*stage_.root())) {
        changed.push_back({static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                           static_cast<int>(box.height)});
    }
    if (std::exchange(exposed_, false)) changed = {{0, 0, screen->w, screen->h}};
    if (changed.empty()) return;

    const SdlSurface picture = surfaceOf(*canvas_);
    for (SDL_Rect box : changed) SDL_BlitSurface(picture.get(), &box, screen, &box);
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

void reportFailure(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
    const bool fromDesktop = SDL_getenv("XDG_CURRENT_DESKTOP") != nullptr && isatty(STDERR_FILENO) == 0;
    if (fromDesktop) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace rudi

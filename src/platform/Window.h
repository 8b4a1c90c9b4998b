#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/SdlSubsystem.h"
#include "stage/Stage.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace rudi {

class Canvas;

/// What the application hears besides the pointer.
struct ApplicationEvents {
    std::function<void()> focusGained;
    std::function<void()> focusLost;
    std::function<void(Key)> keyDown;
};

/// The game's window: it shows a stage, gives it the pointer and keeps its time.
class Window {
public:
    /// Throws `std::runtime_error` if no window can be opened.
    Window(const std::string& title, Stage& stage, ApplicationEvents events);
    Window(const Window&) = delete;
    ~Window();

    void setIcon(const Clip& picture);
    /// Until the window is closed.
    void run();
    /// Passes on what has happened since the last call, as `run` does before each frame.
    void handleEvents();

private:
    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void liftFinger();
    Point onStage(int x, int y) const;
    void draw();

    Stage& stage_;
    ApplicationEvents events_;
    SdlSubsystem video_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::optional<std::pair<std::int64_t, std::int64_t>> finger_;  // the touch device and finger that is the pointer
    Point fingerAt_;
    bool exposed_ = true;
    bool closed_ = false;
};

/// Tells the player why the game cannot go on: on the terminal, and in a box if it was not started from one.
void reportFailure(const std::string& title, const std::string& message);

}  // namespace rudi

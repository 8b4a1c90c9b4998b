#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/SdlSubsystem.h"
#include "stage/Stage.h"

struct SDL_Window;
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

private:
    void handle(const SDL_Event& event);
    Point onStage(int x, int y) const;
    void draw();

    Stage& stage_;
    ApplicationEvents events_;
    SdlSubsystem video_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    bool exposed_ = true;
    bool closed_ = false;
};

/// Tells the player why the game cannot go on: on the terminal, and in a box if it was not started from one.
void reportFailure(const std::string& title, const std::string& message);

}  // namespace rudi

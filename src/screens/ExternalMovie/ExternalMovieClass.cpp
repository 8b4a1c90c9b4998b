/*
 * Plays a library clip either straight through or one frame per tap. `movieGo` starts a sequence
 * that waits a tick, loads the clip, shows it in `view` until the chosen way of playing ends, and
 * then sets the status to finished.
 */
#include "screens/ExternalMovie/ExternalMovieClass.h"

#include "stage/ClipLibrary.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr double kMusicVolume = 0.1;

}  // namespace

ExternalMovieClass::ExternalMovieClass(Stage& stage)
    : view(stage.createContainer()), stage_(stage), music_(stage.mixer, kMusicVolume) {}

void ExternalMovieClass::movieGo() {
    currentStatus = MovieStatus::processing;
    playing_ = play();
}

Sequence ExternalMovieClass::play() {
    // `fileToLoad` and `movieType` are read only after this wait.
    co_await stage_.everyFrame();
    if (const ClipPtr movie = load()) {
        view->addChild(movie);
        const Sequence showing = movieType == MovieType::movie ? playThrough(*movie) : clickThrough(*movie);
        co_await showing;
        view->removeChild(movie);
    }
    currentStatus = MovieStatus::finished;
}

// A missing definition and an `AssetError` both end in a complaint and null, and `play` then goes
// straight to finished.
ClipPtr ExternalMovieClass::load() {
    try {
        if (const auto definition = stage_.library.definition(fileToLoad)) return stage_.create(definition);
        stage_.complain("there is no movie " + fileToLoad);
    } catch (const AssetError& error) {
        stage_.complain(error.what());
    }
    return nullptr;
}

Sequence ExternalMovieClass::playThrough(Clip& movie) {
    co_await stage_.when([&movie] { return movie.currentFrame() == movie.totalFrames(); });
}

Sequence ExternalMovieClass::clickThrough(Clip& movie) {
    music_.loop("Themes/Qeltheme1v2.mp3");
    for (int frame = 1; frame <= movie.totalFrames(); ++frame) {
        movie.gotoAndStop(frame);
        // Each frame waits for its own tap, the last included: three frames take three taps before
        // the music stops.
        co_await movie.onClick();
    }
    music_.stop();
}

}  // namespace rudi

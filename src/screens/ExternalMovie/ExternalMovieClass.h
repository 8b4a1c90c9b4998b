#pragma once

#include <string>

#include "stage/Clip.h"
#include "stage/Sequence.h"
#include "stage/SoundChannel.h"

namespace rudi {

enum class MovieStatus { active, processing, finished };

enum class MovieType {
    movie,         ///< plays through by itself
    clickThrough,  ///< one frame for each tap, with music
};

/// Plays a movie, which is a clip of the library. The caller shows `view` and takes it away when the movie has
/// finished.
class ExternalMovieClass {
public:
    explicit ExternalMovieClass(Stage& stage);

    const ClipPtr view;
    std::string fileToLoad;  ///< the movie's class name
    MovieType movieType = MovieType::movie;
    MovieStatus currentStatus = MovieStatus::active;

    /// The movie starts in the next tick. One that cannot be loaded finishes then, so that nobody waits for ever.
    void movieGo();

private:
    Sequence play();
    ClipPtr load();
    Sequence playThrough(Clip& movie);
    Sequence clickThrough(Clip& movie);

    Stage& stage_;
    SoundChannel music_;
    Sequence playing_;
};

}  // namespace rudi

#pragma once

#include <memory>

#include "screens/GameMap/FieldState.h"
#include "stage/Clip.h"
#include "stage/SoundChannel.h"

namespace rudi {

class Field;

/// The field: the screen on which the party walks the floors of a level.
///
/// `GameMapLevelLoader` then `GameMapGo` enters a floor afresh. `GameMapGo` alone resumes the last one where it was
/// left, with its doors still open and its beaten monsters still gone.
class GameMapClass : public FieldState {
public:
    explicit GameMapClass(Stage& stage);
    ~GameMapClass();

    const ClipPtr view;

    /// Builds floor `currentFloor` of `currentLevelName` and lays it at the start position.
    void GameMapLevelLoader();
    /// Starts a visit, which runs until it sets one of the closing values of `gameMapStatus`.
    void GameMapGo();

    /// Plays the theme of the level last loaded, from its start.
    void GameMapMusicGo();
    void GameMapMusicStop();
    void UpdateMusicVolume();

    // For onlookers, such as a program that plays the game.

    bool visiting() const;
    /// The pad and the status button would answer a finger now.
    bool mayWalk() const;
    /// The floor last loaded, or null.
    const Clip* floorClip() const;
    /// The walker of the last visit, or null.
    const Clip* walker() const;

private:
    std::unique_ptr<Field> field_;
    SoundChannel music_;
};

}  // namespace rudi

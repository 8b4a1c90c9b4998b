/*
 * Puts a Field and a sound channel behind the calls that load floors, run visits and play music;
 * the Field works on this object's own FieldState.
 */
#include "screens/GameMap/GameMapClass.h"

#include "screens/GameMap/Field.h"
#include "screens/GameMap/Visit.h"

namespace rudi {

// field_ receives this object half built: the FieldState base and view are ready by then, music_
// is not.
GameMapClass::GameMapClass(Stage& stage)
    : FieldState(stage.library),
      view(stage.createContainer()),
      field_(std::make_unique<Field>(stage, *this, view)),
      music_(stage.mixer) {}

// Defined here because the header only declares Field, and unique_ptr needs the complete type to
// delete it.
GameMapClass::~GameMapClass() = default;

void GameMapClass::GameMapLevelLoader() {
    field_->clearGameMap();
    field_->load();
}

void GameMapClass::GameMapGo() {
    beginVisit(*field_);
}

void GameMapClass::GameMapMusicGo() {
    UpdateMusicVolume();
    if (!currentLevel.theme().empty()) music_.loop(currentLevel.theme());
}

void GameMapClass::GameMapMusicStop() {
    music_.stop();
}

void GameMapClass::UpdateMusicVolume() {
    music_.setVolume(masterVolume * ultraMasterVolume);
}

bool GameMapClass::visiting() const {
    return field_->visiting();
}

bool GameMapClass::mayWalk() const {
    return field_->mayWalk();
}

const Clip* GameMapClass::floorClip() const {
    return field_->floor ? field_->floor->clip.get() : nullptr;
}

const Clip* GameMapClass::walker() const {
    return field_->walker.get();
}

}  // namespace rudi

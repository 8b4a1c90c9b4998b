#pragma once

#include <optional>
#include <string_view>

#include "screens/GameMap/ArrowPad.h"
#include "screens/GameMap/FieldState.h"
#include "screens/GameMap/Floor.h"
#include "screens/GameMap/PushIcon.h"
#include "screens/Tutorial/TutorialClass.h"
#include "stage/Stage.h"

namespace rudi {

/// The working parts of the field screen, on which its scenes play.
///
/// A scene is a sequence that keeps the player waiting: a talk, a card, a transition. It begins with `hold` and ends
/// with `release` or `leave`. In between nothing moves the walker and nothing can start another.
class Field {
public:
    Field(Stage& theStage, FieldState& theState, ClipPtr theView);

    Stage& stage;
    FieldState& state;
    const ClipPtr view;
    ArrowPad pad;
    PushIcon pushIcon;
    const ClipPtr statusButton;
    TutorialClass tutorial;
    std::optional<Floor> floor;  ///< none before the first loading, or after that of a floor that does not exist
    ClipPtr walker;
    Scope visitHandlers;  ///< dropped when the visit closes
    /// What the field has said it will show soon: the floor's battle background and what lies beyond the stairs. They
    /// are kept until the next floor is built, so that the clips shown then are of the same drawings.
    std::vector<ClipPtr> foreseen;

    /// Builds the level and the floor that `state` names, at its start.
    void build();
    /// Builds them, and sends a start where the party may not stand to the level's entry.
    void load();
    /// Puts the floor, the walker and the controls on the screen.
    void open();
    /// Tells the stage that `clip`, placed as it will be shown, is shown soon, and keeps it.
    void foresee(ClipPtr clip);
    void clearGameMap();
    /// Closes the visit and tells the hub why.
    void leave(GameMapStatus status);
    bool visiting() const { return !view->children().empty(); }

    void play(Sequence scene) { scene_ = std::move(scene); }
    void hold();
    void release();
    bool mayWalk() const { return masterMoveHandler_; }

    /// One frame of following the pad.
    void walk();
    /// False only after a step to the right, or before the first step.
    bool idleEncounterDirectionLeft() const { return facingLeft_; }
    /// Whether the floor has that child and the walker is on it.
    bool touches(std::string_view child);
    bool hasCurrentKey() const;
    /// Makes the floor's present position the start position.
    void noteStartPosition();

    void sound(std::string_view path) { stage.mixer.playEffect(path, 1); }
    /// A new clip on top of all that the field shows.
    ClipPtr show(std::string_view className, Point at = {});
    /// Pops up a page of the guide book, and ends when it has been put away.
    Sequence teach(unsigned page);
    /// Plays a clip over the field from "transStart" to "transEnd".
    Sequence transition(std::string_view className) { return playOver(className, "transStart", "transEnd"); }
    /// Likewise from "effectStart" to "effectEnd".
    Sequence effect(std::string_view className) { return playOver(className, "effectStart", "effectEnd"); }
    /// Bounces a card up to its full size.
    Sequence grow(const ClipPtr& card);

private:
    Sequence playOver(std::string_view className, std::string_view start, std::string_view end);
    void setMoveSwitch(bool on);
    void head(Direction direction);

    Sensors sensors_;
    Direction heading_ = Direction::none;
    bool facingLeft_ = false;
    bool masterMoveHandler_ = false;
    Sequence scene_;
};

}  // namespace rudi

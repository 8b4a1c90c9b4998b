/*
 * Decides what the push icon offers and carries it out when tapped. touchedPushTarget turns the
 * walker's contacts into a target, and handleMapClicksHandler later finds the handler by the
 * child's name that the icon holds. Most handlers are sequences that hold the field, talk, set
 * gameMapStatus for their service and release the field again; those for shop and smithy leave it
 * instead. Opening a door takes effect at once, without a sequence.
 */
#include "screens/GameMap/Services.h"

#include "records/GeneralClasses/Lookup.h"
#include "screens/GameMap/Dialogue.h"
#include "screens/GameMap/Field.h"
#include "screens/GameMap/FieldSounds.h"
#include "screens/GameMap/QuestGiver.h"
#include "screens/GameMap/SpecialBoxes.h"
#include "screens/GameMap/Spread.h"

namespace rudi {
namespace {

Sequence speak(Field& field, std::string_view child) {
    const LevelPerson* person = field.state.currentLevel.person(child);
    // A level without such a person has no talk here, and the caller goes on with its service.
    if (!person) co_return;
    const Talk talk = talkOf(field.stage.library, field.state.currentLevelName, *person);
    co_await StorySegment(field.stage, *field.view, talk);
}

Sequence chat(Field& field) {
    // Taken before any waiting, so the talk does not depend on what the icon offers later.
    const std::string_view person = field.pushIcon.currentPushTarget();
    field.hold();
    co_await speak(field, person);
    field.release();
}

Sequence nurseHealHandler(Field& field) {
    field.hold();
    co_await speak(field, "nurse");
    field.state.gameMapStatus = GameMapStatus::nurseHeal;
    field.sound(field_sounds::kMagic);
    co_await field.effect("EHB");
    field.release();
}

Sequence undertakerHandler(Field& field) {
    field.hold();
    const ClipPtr keeper = field.floor->part("UNDERTAKER");
    keeper->gotoAndPlay("openStart");
    // The keeper is stopped at openEnd and stays open through the talk until closeStart is played.
    co_await field.stage.label(keeper, "openEnd");
    keeper->stop();
    co_await speak(field, "UNDERTAKER");

    FieldState& state = field.state;
    // Records the floor and where its clip lies on the stage. The clip scrolls as the party walks,
    // so its position tells where the party stands.
    state.deathFloor = state.currentFloor;
    state.deathStartingX = field.floor->clip->x;
    state.deathStartingY = field.floor->clip->y;
    state.gameMapStatus = GameMapStatus::undertakerGo;
    field.sound(field_sounds::kMagic);
    co_await field.effect("CHECKPOINT");
    // The closing is not waited for: the field is released while it plays.
    keeper->gotoAndPlay("closeStart");
    field.release();
}

Sequence saveBoxHandler(Field& field) {
    field.hold();
    field.noteStartPosition();
    Spread spread(field, SpreadType::neutral);
    co_await spread.walkOut();
    co_await speak(field, "saveBox");
    field.state.gameMapStatus = GameMapStatus::saveScreenGo;
    co_await spread.walkBack();
    field.release();
}

// Ends in leave with the request, so there is no release as in the other handlers.
Sequence goIndoors(Field& field, GameMapStatus request) {
    field.hold();
    field.noteStartPosition();
    field.state.mapStartingX += 50;  // beside the door, not in it
    field.sound(field_sounds::kCash);
    co_await field.transition("TRANSITION3");
    field.leave(request);
}

// Only binds the request, which gives the table a function that takes the field alone.
Sequence enterShop(Field& field) {
    return goIndoors(field, GameMapStatus::vendorActivate);
}

Sequence enterSmithy(Field& field) {
    return goIndoors(field, GameMapStatus::blacksmithActivate);
}

// Once the label is no longer "closed", touchedPushTarget stops offering the door. Parking the
// icon removes it now instead of a frame later.
void openDoor(Field& field) {
    field.floor->part("lockedDoor")->gotoAndStop("open");
    field.sound(field_sounds::kDoor);
    field.pushIcon.park();
}

struct Service {
    std::string_view child;
    std::string_view frame;
    Sequence (*serve)(Field&);
};

// Of several at once the first is offered. A special box and a shut door come before them all.
// clang-format off
constexpr Service kServices[] = {
    {"saveBox",    "save",       saveBoxHandler},
    {"UNDERTAKER", "undertaker", undertakerHandler},
    {"nurse",      "nurse",      nurseHealHandler},
    {"questBox",   "quest",      talkToQuestGiver},
    {"VENDOR",     "vendor",     enterShop},
    {"BLACKSMITH", "blacksmith", enterSmithy},
    {"npc1",       "talk",       chat},
    {"npc2",       "talk",       chat},
    {"npc3",       "talk",       chat},
    {"npc4",       "talk",       chat},
    {"npc5",       "talk",       chat},
    {"npc6",       "talk",       chat},
    {"npc7",       "talk",       chat},
};
// clang-format on

}  // namespace

// Without the key the door is still offered, with the frame "lockedDoor" and usable false, so that
// the icon shows but takes no tap. If nothing is touched the empty target sends the icon off the
// screen.
PushTarget touchedPushTarget(Field& field) {
    if (field.touches("specialBox") && currentSpecialActive(field.state)) return {"specialBox", "question"};
    if (field.touches("lockedDoor") && field.floor->part("lockedDoor")->currentLabel() == "closed") {
        const bool unlockable = field.hasCurrentKey();
        return {"lockedDoor", unlockable ? "openDoor" : "lockedDoor", unlockable};
    }
    for (const Service& service : kServices) {
        if (field.touches(service.child)) return {service.child, service.frame};
    }
    return {};
}

void handleMapClicksHandler(Field& field) {
    const std::string_view target = field.pushIcon.currentPushTarget();
    if (target == "specialBox") {
        field.play(specialBoxHandler(field));
    } else if (target == "lockedDoor") {
        // The key is not asked for again: this relies on the icon being clickable only while the
        // door is unlockable.
        openDoor(field);
    } else if (const Service* service = findRow(kServices, &Service::child, target)) {
        field.play(service->serve(field));
    }
}

void goToStatusMenuHandler(Field& field) {
    field.noteStartPosition();
    field.sound(field_sounds::kClick);
    field.leave(GameMapStatus::statusMenu);
}

}  // namespace rudi

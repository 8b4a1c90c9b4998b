/*
 * Runs the special box of the present floor: the floor is recorded as taken, the box's finds go
 * into the field's progress, a card shows them, and a guide page may follow. The entry in
 * acquiredSpecialArray is what currentSpecialActive reads, so that one entry both ends the box's
 * active state and hides its marker.
 */
#include "screens/GameMap/SpecialBoxes.h"

#include "records/GeneralClasses/Lookup.h"
#include "screens/GameMap/Field.h"
#include "screens/GameMap/FieldSounds.h"
#include "screens/GameMap/Script.h"

namespace rudi {
namespace {

void handOver(const SpecialBox& box, FieldState& state) {
    if (!box.questItem.empty()) state.QuestMasterController.masterQuestItemList.emplace_back(box.questItem);
    if (!box.key.empty()) state.progress.gameMapKeyArray.emplace_back(box.key);
    if (!box.icon.empty()) state.progress.questItemMCList.emplace_back(box.icon);
    box.opens().openIn(state.progress);
}

Sequence showCard(Field& field, const SpecialBox& box) {
    const ClipPtr card = field.show(box.card, {240, 160});
    const CardText words = cardOf(field.stage.library, box.floor);
    card->child("title")->setText(words.title);
    card->child("text")->setText(words.text);
    field.sound(field_sounds::kMagic);
    // Not awaited, so a click can close the card while it is still growing.
    const Sequence growth = field.grow(card);
    co_await card->onClick();
    card->removeFromParent();
}

}  // namespace

bool currentSpecialActive(const FieldState& state) {
    return !isListed(state.progress.acquiredSpecialArray, state.currentFloorName);
}

void checkSpecialBoxAvailability(Field& field) {
    if (const ClipPtr& marker = field.floor->part("specialBox")) marker->visible = currentSpecialActive(field.state);
}

Sequence specialBoxHandler(Field& field) {
    FieldState& state = field.state;
    state.progress.acquiredSpecialArray.push_back(state.currentFloorName);
    const auto boxes = allSpecialBoxes();
    const SpecialBox* box = findRow(boxes, &SpecialBox::floor, state.currentFloorName);
    field.hold();
    // A box without a card ends here with the field still held. handOver is not reached, so an
    // item, key or icon listed in such a row would not be given.
    if (box && box->card.empty()) {
        field.leave(GameMapStatus::cutsceneGo);
        co_return;
    }

    if (box) {
        handOver(*box, state);
        co_await showCard(field, *box);
    }
    // Runs for a floor without a row too, whose marker goes because its name was recorded above.
    checkSpecialBoxAvailability(field);
    if (box && box->tutorialPage != 0) co_await field.teach(box->tutorialPage);
    field.release();
}

}  // namespace rudi

/*
 * Shows a floor's chests open or shut, finds the one being touched, and runs its opening. Whether
 * a chest is open is kept in the progress by `chestId`, while its clip on the floor is found by
 * its number. `openChest` records the opening and hands over the contents before it first waits,
 * so the reward does not depend on the player's tap on the accept button.
 */
#include "screens/GameMap/Chests.h"

#include "records/GeneralClasses/Span.h"
#include "screens/Common/Icons.h"
#include "screens/GameMap/Field.h"
#include "screens/GameMap/FieldSounds.h"

namespace rudi {
namespace {

/// By chest number, from 1.
constexpr std::string_view kChests[] = {"treasure1", "treasure2", "treasure3", "treasure4", "treasure5", "treasure6"};
constexpr int kChestCount = std::size(kChests);
constexpr int kShutFrame = 1;
constexpr int kOpenFrame = 2;

std::string_view childOf(const LevelChest& chest) {
    // Numbers run from 1 to 6, hence the shift; there is no range check.
    return kChests[chest.number - 1];
}

bool opened(const FieldProgress& progress, const LevelChest& chest) {
    const auto id = static_cast<std::size_t>(chest.chestId);
    // An id beyond the end of the list counts as unopened, so the list may be shorter than the
    // number of chests.
    return id < progress.treasureCheckList.size() && progress.treasureCheckList[id];
}

void markOpened(FieldProgress& progress, const LevelChest& chest) {
    const auto id = static_cast<std::size_t>(chest.chestId);
    // Grows the list just far enough: id 5 in a list of 3 makes it 6 long, with the new places
    // unopened.
    if (progress.treasureCheckList.size() <= id) progress.treasureCheckList.resize(id + 1);
    progress.treasureCheckList[id] = true;
}

void handOver(Field& field, const LevelChest& chest, Clip& card) {
    FieldState& state = field.state;
    ClipPtr picture;
    // An item takes precedence: a chest that has one hands over no money.
    if (chest.equipId) {
        EquipClass& item = state.gameMapAllEquipArray[static_cast<std::size_t>(*chest.equipId)];
        // Gained before the card is made, so the card shows the record as `gain` leaves it.
        state.progress.gain(item);
        picture = itemIcon(field.stage, item);
        picture->moveTo(-100, -25);
    } else {
        kCounts.add(state.progress.gameMapMoney, chest.money);
        // Shows what the chest held, not the player's new total.
        card.child("treasureMoneyTB")->setText(std::to_string(chest.money));
        picture = field.stage.create("MONEY");
        picture->moveTo(-130, -40);
    }
    card.addChild(picture);
}

}  // namespace

void checkTreasureAvailability(Field& field) {
    for (int number = 1; number <= kChestCount; ++number) {
        const LevelChest* chest = field.state.currentLevel.chest(number);
        if (!chest) continue;
        // A chest of the level may have no clip on the present floor; it is then skipped.
        if (const ClipPtr& clip = field.floor->part(childOf(*chest))) {
            clip->gotoAndStop(opened(field.state.progress, *chest) ? kOpenFrame : kShutFrame);
        }
    }
}

const LevelChest* touchedChest(Field& field) {
    for (int number = 1; number <= kChestCount; ++number) {
        const LevelChest* chest = field.state.currentLevel.chest(number);
        // Opened chests are skipped, so they cannot be opened twice. If several are touched, the
        // lowest number wins.
        if (chest && !opened(field.state.progress, *chest) && field.touches(childOf(*chest))) return chest;
    }
    return nullptr;
}

Sequence openChest(Field& field, const LevelChest& chest) {
    // Paired with `release` at the end, after the card has gone.
    field.hold();
    field.sound(field_sounds::kChest);
    markOpened(field.state.progress, chest);
    field.floor->part(childOf(chest))->gotoAndStop(kOpenFrame);

    const ClipPtr card = field.show("GOTTREASURE", {240, 95});
    handOver(field, chest, *card);
    co_await field.grow(card);
    const ClipPtr accept = card->child("treasureAcceptButton");
    co_await accept->onClick();
    card->removeFromParent();
    field.release();
}

}  // namespace rudi

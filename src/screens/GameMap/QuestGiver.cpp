/*
 * Runs a talk with the giver of the current quest. The quest engine takes its step first, which
 * settles the lines to show and whether a reward is due; then the talk plays, and only after it is
 * the reward card shown. Items, books, jobs and keys are granted as the card is put together,
 * money and SP once it has been accepted. The field is held from before the step until all of this
 * is over.
 */
#include "screens/GameMap/QuestGiver.h"

#include <utility>

#include "records/GeneralClasses/Span.h"
#include "screens/Common/Icons.h"
#include "screens/GameMap/Dialogue.h"
#include "screens/GameMap/Field.h"
#include "screens/GameMap/FieldSounds.h"
#include "screens/Quest/QuestBook.h"

namespace rudi {
namespace {

/// Grants what the reward's type stands for, and gives its icon.
ClipPtr grant(Stage& stage, FieldState& state, const QuestReward& reward) {
    FieldProgress& progress = state.progress;
    const auto teach = [&stage](bool& job, std::string_view scroll) {
        job = true;
        return stage.create(scroll);
    };
    switch (reward.type) {
        case RewardType::money:
            // The sum itself is added by payReward; only the icon at the end is needed here.
            break;
        case RewardType::quicksilver:
            kCounts.add(progress.gameMapQuicksilver, 1);
            return stage.create("QSICON");
        case RewardType::accessory:
        case RewardType::weapon: {
            EquipClass& item = state.gameMapAllEquipArray[reward.itemIndex];
            progress.gain(item);
            return itemIcon(stage, item);
        }
        case RewardType::ultimateWeapon: {
            EquipClass& weapon = state.gameMapAllEquipArray[reward.itemIndex];
            // One above the maximum: an equipMaxLevel of 5 gives level 6. The weapon is changed in
            // place, and progress.gain is not called as it is for an ordinary one.
            weapon.equipLevel = weapon.equipMaxLevel + 1;
            weapon.equipSetHandler();
            return itemIcon(stage, weapon);
        }
        case RewardType::cassiopeia:
        case RewardType::andromeda:
        case RewardType::cepheus:
        case RewardType::helo: {
            BookClass& book = state.allBookArray[reward.itemIndex];
            // The list points into allBookArray, whose elements must therefore stay where they
            // are.
            progress.gameMapBookList.push_back(&book);
            return bookIcon(stage, book);
        }
        case RewardType::jobAncient:
            return teach(progress.ancientActive, "SCROLLANCIENT");
        case RewardType::jobAnimalgus:
            return teach(progress.animalgusActive, "SCROLLANIMALGUS");
        case RewardType::jobWraithKnight:
            return teach(progress.wraithKnightActive, "SCROLLWRAITHKNIGHT");
        case RewardType::jobBandito:
            return teach(progress.banditoActive, "SCROLLBANDITO");
    }
    return stage.create("QIMONEY");
}

// reward is held by reference across the wait for the tap, so the quest it belongs to must live
// that long.
Sequence payReward(Field& field, const QuestReward& reward) {
    FieldState& state = field.state;
    const ClipPtr card = field.show("QUESTCOMPLETE");
    card->child("questSPTextBox")->setText(std::to_string(reward.SP));
    card->child("questMoneyTextBox")->setText(std::to_string(reward.money));
    const auto display = [&card](const ClipPtr& icon, double y) {
        icon->moveTo(135, y);
        card->addChild(icon);
    };
    display(grant(field.stage, state, reward), 138);
    if (!reward.icon2.empty()) display(field.stage.create(reward.icon2), 191);
    if (!reward.key.empty()) {
        state.progress.gameMapKeyArray.emplace_back(reward.key);
        state.progress.questItemMCList.emplace_back(reward.icon2);
    }
    field.sound(field_sounds::kCash);

    const ClipPtr accept = card->child("questAcceptButton");
    co_await accept->onClick();
    card->removeFromParent();
    kCounts.add(state.progress.gameMapMoney, reward.money);
    kCounts.add(state.gameMapSP, reward.SP);
}

}  // namespace

Sequence talkToQuestGiver(Field& field) {
    QuestClass& engine = field.state.QuestMasterController;
    // Read before the step, so that portrait and reward belong to the quest the talk began with.
    const Quest* quest = engine.currentQuest;
    // Leaves before hold, so there is nothing to release.
    if (!quest) co_return;

    field.hold();
    engine.QuestBoxChecker();
    const Talk talk = monologue(quest->portrait, engine.currentDialogueArray);
    co_await StorySegment(field.stage, *field.view, talk);
    // The flag is cleared as it is read, before the card waits for its tap, so one completed step
    // pays once.
    if (std::exchange(engine.questLootGo, false)) co_await payReward(field, quest->reward);
    field.release();
}

}  // namespace rudi

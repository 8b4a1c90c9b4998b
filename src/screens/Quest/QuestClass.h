#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/GeneralClasses/StatClass.h"

namespace rudi {

class ClipLibrary;
struct Quest;

enum class QuestStatus { Inactive, Active, Done };

/// The state's word in a save, and the way back.
std::string nameOf(QuestStatus status);
std::optional<QuestStatus> questStatusNamed(std::string_view name);

/// The length of `QuestStatusArray` in a new game; the quest book uses only part of it.
inline constexpr std::size_t kQuestSlotCount = 61;

/// Holds the quest of the floor that the party is on and moves it one step for each talk with its giver.
/// It shows nothing and pays nothing: the field does both.
class QuestClass {
public:
    /// The givers' lines are read from `library`.
    explicit QuestClass(const ClipLibrary& library) : library_(library) {}

    // Copies of game state. The hub writes all four and takes back the first two.
    std::vector<QuestStatus> QuestStatusArray = std::vector(kQuestSlotCount, QuestStatus::Inactive);
    std::vector<std::string> masterQuestItemList;
    std::vector<std::string> masterDefeatedBossList;
    std::array<double, StatClass::kCounterCount> questStats{};

    std::string currentFloorName;
    const Quest* currentQuest = nullptr;            ///< null on a floor without one
    std::vector<std::string> currentDialogueArray;  ///< what the giver says to the last step
    bool questLootGo = false;                       ///< the last step completed the quest, and the reward is owed

    /// Takes up the quest of `currentFloorName`.
    void QuestChecker();
    /// Moves it one step, if it can be moved, and chooses the giver's lines.
    void QuestBoxChecker();

private:
    /// Gives the name of the lines that go with the step.
    std::string_view advance(const Quest& quest);
    bool fulfilled(const Quest& quest) const;

    const ClipLibrary& library_;
};

}  // namespace rudi

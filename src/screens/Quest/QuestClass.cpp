/*
 * Moves a quest along by talks. `QuestChecker` finds the quest of the current floor, and each
 * `QuestBoxChecker` then lets `advance` change the saved status and name a set of lines, which is
 * read from the JSON file by floor and set name. Starting and completing take separate talks, even
 * if the requirement is already met. With "TinyRuby" in hand, quest 5 answers the first talk with
 * "start", the second with "complete" and later ones with "done". `questLootGo` is true only after
 * the talk that completes, so it must be read before the next one.
 */
#include "screens/Quest/QuestClass.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "records/GeneralClasses/Lookup.h"
#include "screens/Quest/QuestBook.h"
#include "stage/ClipLibrary.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

// In the order of `QuestStatus`, whose value is the index here. Saves hold these words, so a
// changed word would no longer be recognised in an older save.
constexpr std::string_view kStatusNames[] = {"Inactive", "Active", "Done"};

/// A counter that a quest can ask for, and the figure that it must exceed.
struct Milestone {
    std::string_view name;
    StatClass::Counter counter;
    double threshold;
};

constexpr Milestone kMilestones[] = {
    {"fightKills", StatClass::fightKills, 500},
    {"magicKills", StatClass::magicKills, 500},
    {"comboKills", StatClass::comboKills, 200},
    {"victories", StatClass::victories, 500},
};

// Null for a boss or item quest, since its first requirement is not the name of a counter. Callers
// use this to tell whether there is a count to show. The requirement must not be empty.
const Milestone* milestoneOf(const Quest& quest) {
    return findRow(kMilestones, &Milestone::name, quest.requirement.front());
}

// Replaces the first mark in the line and leaves a line without one as it is.
void writeCount(std::string& line, double count) {
    constexpr std::string_view kMark = "{count}";
    if (const auto at = line.find(kMark); at != std::string::npos) line.replace(at, kMark.size(), numberText(count));
}

}  // namespace

std::string nameOf(QuestStatus status) {
    return std::string(kStatusNames[static_cast<std::size_t>(status)]);
}

// An unknown word gives no value, so the caller decides what to do with it.
std::optional<QuestStatus> questStatusNamed(std::string_view name) {
    const auto* found = std::ranges::find(kStatusNames, name);
    if (found == std::end(kStatusNames)) return std::nullopt;
    return static_cast<QuestStatus>(found - kStatusNames);
}

void QuestClass::QuestChecker() {
    const auto quests = allQuests();
    // The pointer outlives the local span because the rows themselves are static.
    currentQuest = findRow(quests, &Quest::floor, currentFloorName);
}

void QuestClass::QuestBoxChecker() {
    questLootGo = false;
    currentDialogueArray.clear();
    if (!currentQuest) return;

    const std::string_view lines = advance(*currentQuest);
    // Both keys must be in the file, because `at` throws on a missing one. A quest's floor
    // therefore needs a set of lines for each name that `advance` can return for it.
    library_.readJson("text/quests.json").at(currentQuest->floor).at(lines).get_to(currentDialogueArray);
    if (const Milestone* milestone = milestoneOf(*currentQuest)) {
        // The giver quotes the present tally, not the figure still to be reached.
        for (std::string& line : currentDialogueArray) writeCount(line, questStats[milestone->counter]);
    }
}

std::string_view QuestClass::advance(const Quest& quest) {
    QuestStatus& status = QuestStatusArray.at(quest.index);
    if (status == QuestStatus::Done) return "done";
    if (status == QuestStatus::Inactive) {
        // The needed item is only looked for, not taken. Without it the status stays `Inactive`,
        // so the next talk tries again.
        if (!quest.startNeed.empty() && !isListed(masterQuestItemList, quest.startNeed)) return "noStart";
        status = QuestStatus::Active;
        return "start";
    }
    if (!fulfilled(quest)) return "active";

    status = QuestStatus::Done;
    // Takes away every copy of a required item. The names in a boss quest are of monsters, and the
    // list of defeated bosses is left as it is.
    std::erase_if(masterQuestItemList, [&](const std::string& item) { return isListed(quest.requirement, item); });
    if (!quest.additionalQuestItem.empty()) masterQuestItemList.emplace_back(quest.additionalQuestItem);
    questLootGo = true;
    return "complete";
}

bool QuestClass::fulfilled(const Quest& quest) const {
    if (quest.type == QuestType::stats) {
        const Milestone* milestone = milestoneOf(quest);
        // The comparison is strict: with a threshold of 500, a count of 500 is not enough and 501
        // is.
        return milestone && questStats[milestone->counter] > milestone->threshold;
    }
    const auto& achieved = quest.type == QuestType::boss ? masterDefeatedBossList : masterQuestItemList;
    // All the names must be listed, so quest 0 stays active until the last of its three monsters
    // is beaten.
    return std::ranges::all_of(quest.requirement, [&](std::string_view name) { return isListed(achieved, name); });
}

}  // namespace rudi

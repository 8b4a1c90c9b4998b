#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rudi {

/// What a quest's requirement names: monster types to beat, quest items to bring, or one battle counter to raise.
enum class QuestType { boss, questItem, stats };

/// What a quest gives besides money and skill points.
enum class RewardType {
    money,  ///< nothing besides
    quicksilver,
    accessory,
    weapon,
    ultimateWeapon,  ///< the weapon takes its last form, wherever it is held
    cassiopeia,
    andromeda,
    cepheus,
    helo,
    jobAncient,
    jobAnimalgus,
    jobWraithKnight,
    jobBandito,
};

struct QuestReward {
    RewardType type = RewardType::money;
    std::size_t itemIndex = 0;  ///< the id of the item or book, where the type takes one
    std::uint32_t SP = 0;
    std::uint32_t money = 0;
    std::string_view key;    ///< a door key that comes with it
    std::string_view icon2;  ///< shows that key, or the item handed on, on the reward card
};

struct Quest {
    std::size_t index = 0;   ///< its place in `QuestStatusArray`, which saves rely on
    std::string_view floor;  ///< where its giver stands, and the key of its lines in assets/text/quests.json
    std::string_view name;   ///< for developers; never shown
    std::string_view portrait;
    QuestType type = QuestType::boss;
    std::vector<std::string_view> requirement;
    std::string_view startNeed;            ///< a quest item without which it does not start, and which it leaves held
    std::string_view additionalQuestItem;  ///< handed on at completion, for a later quest
    QuestReward reward;
};

std::span<const Quest> allQuests();

}  // namespace rudi

/*
 * Turns lists of held names into icon names by looking each one up in a fixed table, one for quest
 * items and one for keys. Both public functions share `iconsOf` and differ only in the table they
 * pass. The results are views of text in those tables, so they stay valid after the list of names
 * is gone.
 */
#include "screens/StatusMenu/HeldItems.h"

#include <span>

#include "records/GeneralClasses/Lookup.h"

namespace rudi {
namespace {

// `name` must match the text in the held list exactly, as the quest book spells it for items and
// keys that quests ask for or give.
struct HeldItem {
    std::string_view name;
    std::string_view icon;
};

constexpr HeldItem kQuestItems[] = {
    {"Goo", "QMCgoo"},
    {"SoggyBarley", "QMCsoggyBarley"},
    {"PotentBrew", "QMCpotentBrew"},
    {"EmpressPendant", "EMPRESSPENDANT"},
    {"CaptainsKey", "QMCcaptainsKey"},
    {"LostMap", "QMClostMap"},
    {"ForgottenMap", "QMCforgottenMap"},
    {"DamagedMap", "QMCdamagedMap"},
    {"BurnedMap", "QMCburnedMap"},
    {"CursedMap", "QMCcursedMap"},
    {"RavenStatue", "QMCravenStatue"},
    {"TheQueensPearl", "QMCqueensPearl"},
    {"ChildsLetter", "QMCletter"},
    {"PureSoul", "QMCpureSoul"},
    {"SoldierBadge", "QMCsoldierBadge"},
    {"RaggedBook", "QMCraggedBook"},
    {"FallenStarFragment", "QMCstarFragment"},
    {"DeadRat", "QMCdeadRat"},
    {"MommasLetter", "QMCmomLetter"},
    {"TinyRuby", "QMCtinyRuby"},
};

// Keys have their own table because they are held in a list of their own. A key's name passed to
// `questItemIcons` would find nothing, even where both tables use the same icon, as "CaptainsKey"
// and "bargeKey1" do.
constexpr HeldItem kKeys[] = {
    {"bargeKey1", "QMCcaptainsKey"},
    {"bargeKey2", "QMCbargeDeckKey"},
    {"witchKey", "QMCwitchKey"},
    {"forestKey1", "QMCforestKey"},
    {"secretGrottoKey1", "KEYSUPERGROTTO"},
    {"seasideShipTicket", "KEYTICKET"},
    {"chiefsInvitation", "QMCregentsInvite"},
    {"abyssKey", "KEYDARKABYSS"},
    {"BasementKey1", "KEYBASEMENT"},
    {"prisonKey1", "QMCprisonKey"},
    {"prisonKey2", "QMCprisonMasterKey"},
    {"deepSewerKey", "KEYDEEPSEWERS"},
    {"sandCaveKey", "QMCsandCaveKey"},
    {"ruinsGateKey", "QMCruinsGateKey"},
    {"goldenTicket", "GOLDKEY"},
};

// The span lets tables of different lengths share this code. Names without a row are skipped, so
// the result can be shorter than the list and its positions need not match: "TinyRuby",
// "brother1", "Goo" gives "QMCtinyRuby", "QMCgoo". A name held twice gives its icon twice, and an
// empty list gives an empty result.
std::vector<std::string_view> iconsOf(const std::vector<std::string>& names, std::span<const HeldItem> table) {
    std::vector<std::string_view> icons;
    for (const std::string& name : names) {
        if (const HeldItem* item = findRow(table, &HeldItem::name, name)) icons.push_back(item->icon);
    }
    return icons;
}

}  // namespace

std::vector<std::string_view> questItemIcons(const std::vector<std::string>& names) {
    return iconsOf(names, kQuestItems);
}

std::vector<std::string_view> keyIcons(const std::vector<std::string>& names) {
    return iconsOf(names, kKeys);
}

}  // namespace rudi

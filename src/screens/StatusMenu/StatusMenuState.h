#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/Character/CharacterClass.h"
#include "records/GeneralClasses/StatClass.h"

namespace rudi {

/// What the hub and the status menu tell each other.
struct StatusMenuState {
    // The hub's own records and lists: a change made in the menu is game state at once.
    std::span<CharacterClass> menuRoster;
    std::span<JobClass> menuJobs;                         ///< offered while `jobAvailable`; Rookie always
    std::vector<EquipClass*>* menuWeaponArray = nullptr;  ///< this and the next two: owned, and worn by nobody
    std::vector<EquipClass*>* menuAccArray = nullptr;
    std::vector<BookClass*>* menuBookArray = nullptr;

    // Copies, which the menu only shows.
    unsigned statusMenuMoney = 0;
    unsigned statusMenuQuicksilver = 0;
    Materials matsList{};
    decltype(StatClass::statArray) statusMenuStatsArray{};
    std::vector<std::string> questItemList;
    std::vector<std::string> keyArray;

    // What the story and the place allow.
    bool magicActive = false;
    bool skillsActive = false;
    bool jobChangeActive = false;

    // Requests, which the hub lowers before it acts on them.
    bool statusMenuSave = false;  ///< the main page stays open
    bool statusMenuGoToLibrary = false;
    bool statusMenuEnd = false;

    /// The hub hands it on to battles and cutscenes when the menu closes.
    bool quickMode = false;
};

}  // namespace rudi

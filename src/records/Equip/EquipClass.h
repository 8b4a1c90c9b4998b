#pragma once

#include <string>
#include <vector>

#include "records/GeneralClasses/Vocabulary.h"

namespace rudi {

enum class EquipType { weapon, accessory };

/// A weapon or an accessory. One record stands for a whole weapon family: an upgrade turns it into the family's next
/// form in place, so every list and hero that holds it sees the change.
struct EquipClass {
    EquipType equipType = EquipType::weapon;
    std::string equipFamily;  ///< saves know a weapon by this
    /// An accessory's fixed name, by which saves know it, or the name of a weapon's present form, which is the frame
    /// label of that form in `WeaponPictures` and in a hero's `weaponDisplay`.
    std::string equipName;
    unsigned equipLevel = 0;
    std::string equipMenuMC;  ///< instance name of its card in the menus
    unsigned baseCost = 0;    ///< the fixed part of an accessory's price; some families set their own
    /// True for the 21 weapons whose level a save keeps. They have no form until a new game or a load sets it.
    bool levelIsSaved = false;

    // Derived by `equipSetHandler`.
    unsigned equipMaxLevel = 0;  ///< where the blacksmith stops; one above it is the ultimate form
    unsigned equipCost = 0;      ///< money: a weapon's next upgrade, or an accessory's price in a shop
    unsigned equipQuicksilverCost = 0;
    Materials equipMatsArray{};  ///< what a shop asks besides the money
    int equipHP = 0;
    int equipPower = 0;
    int equipDefense = 0;
    int equipMind = 0;
    int equipClarity = 0;
    int equipSpeed = 0;
    unsigned equipMoneyBonus = 0;  ///< money added to every won battle
    std::string equipSFX;          ///< path of a weapon's attack sound

    bool isWeapon() const { return equipType == EquipType::weapon; }

    /// Derives the form, bonuses and prices from type, family and level. Call it after changing `equipLevel`; a wearer
    /// follows at the next `setCharacterStats`. A weapon at a level that has no form takes the nearest one.
    void equipSetHandler();
};

/// The 28 weapons and 80 accessories, in the order of their ids.
std::vector<EquipClass> makeEquipment();

}  // namespace rudi

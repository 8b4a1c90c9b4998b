/*
 * Builds the party, monsters and gear that battle tests share, and writes them into battle orders.
 * The constructor fills the records, fill points a set of orders at them, and orders returns a
 * fresh set. Orders hold pointers into this object, so it must outlive them, and later changes to
 * a monster show through.
 */
#pragma once

#include <array>

#include "records/Catalogue.h"
#include "records/Character/Party.h"
#include "records/MapLevel/LevelDefinition.h"
#include "records/Mob/MobClass.h"
#include "screens/Combat/BattleOrders.h"

namespace rudi::combat {

/// The records of a test battle: three Rookies of level 10, and three plain monsters with round numbers as fight 3.
struct Muster {
    Muster() {
        for (std::size_t slot = 0; slot < kFighterCount; ++slot) {
            CharacterClass& member = hero(slot);
            member.charActiveStatus = static_cast<PartySlot>(slot);
            member.charLevel = 10;
            member.nextLevelXP = 1000;
            member.charJob = &catalogue.job("Rookie");
            member.charWeapon = &weapon;
            member.acc = {&trinket, &trinket};
            member.book = &catalogue.book("mars");
            // Stats follow from the level, job and gear set above, and heal relies on the new
            // maximum, so this order matters.
            member.setCharacterStats();
            member.heal();
        }
        for (MobClass& mob : mobs) {
            // Assigning a whole new value resets the fields not named here; the names and sounds
            // must therefore come afterwards.
            mob = {
                .mobLevel = 10, .mobHP = 100, .mobPow = 40, .mobDef = 10, .mobMind = 30, .mobRes = 20, .mobSpeed = 1};
            mob.mobAnimSet = findLevelDefinition("prisonBarge1")->monsters.front().clip;
            mob.mobBehavior = MobBehavior::melee;
            mob.mobTweenSpeed = 0.5;
            mob.attackSound = "attack";
            mob.hitSound = "hit";
            mob.deathSound = "death";
            mob.specialSound = "special";
        }
    }

    CharacterClass& hero(std::size_t slot) { return party.charRoster[slot]; }

    void fill(BattleOrders& orders) {
        orders.Character = party.fighters();
        for (std::size_t slot = 0; slot < mobs.size(); ++slot) orders.Monster[slot] = &mobs[slot];
        // Every boss place gets the first monster, so a boss fight is set up by editing mobs[0].
        orders.BossMonster.fill(&mobs[0]);
        orders.mobIDNumber = 3;
        orders.magicActive = orders.skillsActive = orders.chargeActive = true;
    }

    BattleOrders orders() {
        BattleOrders filled;
        fill(filled);
        return filled;
    }

    Catalogue catalogue;
    // Declared after the catalogue because it is built from it.
    Party party{catalogue};
    EquipClass weapon{.equipName = "blackKnife", .equipSFX = "swing"};
    EquipClass trinket;
    std::array<MobClass, 7> mobs;
};

}  // namespace rudi::combat

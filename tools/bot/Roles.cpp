/*
 * Gives each hero a role and scores gear and books under it, so that a choice between two pieces
 * is a comparison of two numbers. The three roles are fixed tables, and both scores read their
 * factors from the table passed in. Scores made under different roles are not on one scale.
 */
#include "bot/Roles.h"

#include <algorithm>

#include "records/Book/BookClass.h"
#include "records/Equip/EquipClass.h"
#include "records/Spell/SpellClass.h"

namespace rudi::bot {

const Role& roleOf(const CharacterClass& hero) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Role kStriker{
        .weights = {0.3, 1.3, 1, 0, 0.7, 2},
        .jobs = {"Strider", "Rookie"},
        .slots = {"FlailingBlades", "DoubleDown", "Rez", "DoubleSlash"},
        .lessons = {"DoubleSlash", "Pow3",  "DoubleDown",     "HP5",    "Speed1", "XP5",   "Rez",
                    "SP12",        "Pow15", "FlailingBlades", "Speed2", "HP9",    "Def2",  "Def5",
                    "HP20",        "Pow12", "Pow10",          "Def7",   "XP6",    "Pow20", "HP50",
                    "HP60",        "Mind2", "HP70",           "Def10",  "Res10",  "Res8"},
        .picks = {"powerButton", "powerButton", "defenseButton"}};
    static const Role kCaster{
        .weights = {0.3, 0.2, 1, 1.3, 0.8, 2},
        .jobs = {"Overlord", "Sage", "Rookie"},
        .slots = {"IceThorn", "DoubleDown", "Rez", "TerraBolt", "DoubleSlash"},
        .lessons = {"DoubleSlash", "Mind3",  "HP5",      "Rez",  "XP5",  "Speed1", "SP11",   "Mind7",  "DoubleDown",
                    "TerraBolt",   "Mind20", "IceThorn", "HP20", "Def5", "Mind5",  "Mind15", "Speed2", "XP6",
                    "Mind30",      "Def10",  "HP60",     "HP50", "Def7", "HP70",   "Res10"},
        .picks = {"mindButton", "mindButton", "defenseButton"},
        .healing = 0.3};
    static const Role kHealer{.weights = {0.35, 0.4, 1, 0.2, 1.5, 2},
                              .jobs = {"Medic", "Rookie"},
                              .slots = {"Rez", "Medicate", "DoubleSlash"},
                              .lessons = {"Rez",  "HP5",  "Speed1", "XP5",  "DoubleSlash", "Res5",   "Medicate",
                                          "Res2", "HP20", "Res10",  "Def5", "Res6",        "Speed2", "XP6",
                                          "Res4", "Res8", "HP60",   "Def7", "Def10",       "HP50",   "HP70"},
                              .picks = {"clarityButton", "clarityButton", "healthButton"},
                              .healing = 3};
    // The place in the party is tested before the name, so Ilvane in third place heals, and a
    // hero's role changes when the party is reordered.
    if (hero.charActiveStatus == PartySlot::char3) return kHealer;
    return hero.charName == "Ilvane" || hero.charName == "Lulu" ? kCaster : kStriker;
}

double worthOf(const EquipClass& item, const Role& role) {
    const Role::Weights& w = role.weights;
    // Power 10, defense 5 and speed 2 are worth 13 + 5 + 4 = 22 to the striker, but 2 + 5 + 4 = 11
    // to the caster.
    return item.equipHP * w.hp + item.equipPower * w.pow + item.equipDefense * w.def + item.equipMind * w.mind +
           item.equipClarity * w.res + item.equipSpeed * w.speed;
}

double worthOf(const BookClass& book, const Role& role) {
    double attack = 0;
    double heal = 0;
    // Only spells up to the book's level count, so the same book is worth more once its level
    // brings in a stronger one.
    for (std::size_t i = 0; i < book.bookLevel; ++i) {
        const SpellClass& spell = *book.Spell.at(i);
        const bool heals = spell.SpellType == SpellKind::healOne || spell.SpellType == SpellKind::healAll;
        double& best = heals ? heal : attack;
        best = std::max(best, spell.SpellPower);
    }
    // Only the strongest spell of each kind counts. With attack 40 and heal 20 the healer gets 40
    // + 60 = 100, the caster 46 and the striker 40.
    return attack + heal * role.healing;
}

}  // namespace rudi::bot

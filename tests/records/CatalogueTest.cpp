/*
 * Checks the catalogue's tables: how many records they hold, that a lookup returns the stored
 * record itself, and the rules that tie skills, jobs, books and spells together. Lookups are
 * compared by address, since jobs and books point at skills and spells and an equal copy would not
 * do. Spells come from one shared table, while the other records belong to a Catalogue or to the
 * list a make function returns. The last test needs no table and levels a lone book by hand.
 */
#include "records/Catalogue.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <stdexcept>

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Catalogue, HoldsEverythingUnderAKeyOfItsOwn) {
    Catalogue catalogue;
    EXPECT_EQ(allSpells().size(), 37u);
    EXPECT_EQ(catalogue.totalSkillArray.size(), 90u);
    EXPECT_EQ(catalogue.allJobArray.size(), 10u);
    EXPECT_EQ(catalogue.allEquipArray.size(), 108u);
    EXPECT_EQ(catalogue.allBookArray.size(), 14u);

    // These address checks also prove the keys unique: of two records under one key a lookup can
    // return only one, so the other would fail.
    for (const SpellClass& spell : allSpells()) EXPECT_EQ(&spellNamed(spell.spellName), &spell);
    for (const SkillClass& skill : catalogue.totalSkillArray) EXPECT_EQ(catalogue.findSkill(skill.skillName), &skill);
    for (JobClass& job : catalogue.allJobArray) EXPECT_EQ(catalogue.findJob(job.jobTitle), &job);
    for (BookClass& book : catalogue.allBookArray) EXPECT_EQ(catalogue.findBook(book.bookName), &book);
    for (EquipClass& item : catalogue.allEquipArray) {
        // A weapon goes by its family because its name changes with its level and may still be
        // empty.
        EXPECT_EQ(item.isWeapon() ? catalogue.findWeapon(item.equipFamily) : catalogue.findAccessory(item.equipName),
                  &item);
    }
}

TEST(Catalogue, AKeyOfNothingOrOfAnotherKindFindsNothing) {
    Catalogue catalogue;
    EXPECT_EQ(catalogue.findSkill("empty"), nullptr);
    EXPECT_EQ(catalogue.findWeapon("guardian"), nullptr);
    EXPECT_EQ(catalogue.findAccessory("treason"), nullptr);
    EXPECT_EQ(catalogue.findAccessory(""), nullptr);
    EXPECT_THROW(catalogue.job("rookie"), std::out_of_range);
    EXPECT_THROW(spellNamed("hale"), std::out_of_range);
}

TEST(Catalogue, KeepsTheIdsAndKeysThatLevelsAndSavesRelyOn) {
    const Catalogue catalogue;
    // The id is the position in the array, so inserting or moving an entry shifts the ids behind
    // it.
    for (const auto& [id, family] :
         {std::pair{0, "Sword"}, {11, "Spear"}, {61, "RoyalBlade"}, {88, "Egg"}, {107, "Beaumont"}}) {
        EXPECT_EQ(catalogue.allEquipArray[id].equipFamily, family);
    }
    EXPECT_EQ(catalogue.allEquipArray[12].equipName, "yarnBall");
    EXPECT_EQ(catalogue.allBookArray[9].bookName, "andromeda");
    EXPECT_EQ(catalogue.skill("Mind2").skillPow, 40);
}

TEST(Catalogue, EverySkillIsTaughtByOneJobWithTheActivesFirst) {
    const Catalogue catalogue;
    std::set<const SkillClass*> taught;
    for (const JobClass& job : catalogue.allJobArray) {
        for (std::size_t place = 0; place < kJobSkillCount; ++place) {
            const SkillClass* skill = job.jobSkillArray[place];
            EXPECT_EQ(skill->isPassive(), place >= 4) << skill->skillName;
            taught.insert(skill);
        }
    }
    EXPECT_EQ(taught.size(), catalogue.totalSkillArray.size());
}

TEST(Catalogue, EveryActiveSkillCanBePlayedInACombo) {
    for (const SkillClass& skill : makeSkills()) {
        if (skill.isPassive()) continue;
        SCOPED_TRACE(skill.skillName);
        EXPECT_THAT(skill.skillChargeCost, testing::AnyOf(1u, 2u, 3u));
        EXPECT_THAT(skill.skillSound, StartsWith("SFX/"));
        EXPECT_FALSE(skill.skillMC.empty());
        EXPECT_EQ(skill.skillAnimStart.substr(0, 6) + "End", skill.skillAnimEnd);
        // This holds both ways: a summon has both spells, and an active skill of another kind has
        // at most one of the two.
        EXPECT_EQ(skill.skillType == SkillKind::summon, skill.skillSpell[0] && skill.skillSpell[1]);
        if (skill.skillType == SkillKind::strikeOne || skill.skillType == SkillKind::strikeAll) {
            EXPECT_NE(skill.skillDamageType, DamageType::none);
            EXPECT_GT(skill.skillHitCount * skill.skillDamageMod, 0);
        }
    }
}

TEST(Catalogue, EverySpellIsInABookAndBringsItsEffectOnlyIfItHasOne) {
    std::map<const SpellClass*, int> books;
    for (const BookClass& book : makeBooks()) {
        for (const SpellClass* spell : book.Spell) ++books[spell];
    }
    for (const SpellClass& spell : allSpells()) {
        SCOPED_TRACE(spell.spellName);
        // For a spell in no book, operator[] creates a count of 0, so the check fails instead of
        // throwing.
        EXPECT_GT(books[&spell], 0);
        EXPECT_EQ(spell.SpellAddedEffectChance > 0, spell.SpellAddedEffect != AddedEffect::none);
    }
}

// The first threshold is 35: 34 points leave the book at level 1, and 35 lift it to level 2, where
// a second call does nothing because the next threshold is 120.
TEST(Book, ClimbsOneLevelACallOnceItsUsePointsSuffice) {
    BookClass book{.bookUsePoints = 34};
    book.BookLevelUpHandler();
    EXPECT_EQ(book.bookLevel, 1u);

    book.bookUsePoints = 35;
    book.BookLevelUpHandler();
    book.BookLevelUpHandler();
    EXPECT_EQ(std::pair(book.bookLevel, book.bookTNL), std::pair(2u, 120u));

    // Enough points for several levels still give one level a call, and level 4 is the last: the
    // third call changes nothing though 20,000,000 exceeds 10,000,000.
    book.bookUsePoints = 20'000'000;
    std::vector<std::pair<unsigned, unsigned>> steps;
    for (int call = 0; call < 3; ++call) {
        book.BookLevelUpHandler();
        steps.emplace_back(book.bookLevel, book.bookTNL);
    }
    EXPECT_THAT(steps, ElementsAre(std::pair(3u, 250u), std::pair(4u, 10'000'000u), std::pair(4u, 10'000'000u)));
}

}  // namespace
}  // namespace rudi

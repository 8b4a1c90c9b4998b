/*
 * Walks the catalogue and checks that each name in it is a label of the matching picture clip and
 * that something is drawn there. Weapons are tried level by level, because their names depend on
 * the level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/Harness.h"
#include "records/Catalogue.h"
#include "records/Spell/SpellClass.h"

namespace rudi {
namespace {

TEST(ItemPictures, EveryKeyOfTheCatalogueHasADrawnFrame) {
    Harness harness;
    const auto expectDrawn = [&harness](const char* className, const std::string& key) {
        const ClipPtr clip = harness.stage.create(className);
        clip->gotoAndStop(key);
        // Comparing the label makes a key without a frame fail even if the clip still shows some
        // other picture.
        EXPECT_EQ(clip->currentLabel(), key) << className;
        const auto drawn = [](const ClipPtr& child) { return !child->localBounds().empty(); };
        EXPECT_TRUE(std::ranges::any_of(clip->children(), drawn)) << className << ' ' << key;
    };

    const Catalogue catalogue;
    // Taken by value, since the loop below changes the item's level and name and the catalogue
    // must stay as it is.
    for (EquipClass item : catalogue.allEquipArray) {
        if (!item.isWeapon()) {
            expectDrawn("AccessoryPictures", item.equipName);
            continue;
        }
        item.equipSetHandler();
        // One level past the maximum has pictures too: a maximum of 5 gives levels 0 to 6. The
        // handler runs before the maximum is read and again after each change of level, so the
        // name fits the level tried.
        const unsigned ultimate = item.equipMaxLevel + 1;
        for (item.equipLevel = 0; item.equipLevel <= ultimate; ++item.equipLevel) {
            item.equipSetHandler();
            expectDrawn("WeaponsAll", item.equipName);
            expectDrawn("WeaponPictures", item.equipName);
        }
    }
    for (const BookClass& book : catalogue.allBookArray) {
        expectDrawn("BooksAll", book.bookName);
        expectDrawn("BookPictures", book.bookName);
    }
    for (const SpellClass& spell : allSpells()) expectDrawn("SpellPictures", spell.spellName);
    for (const SkillClass& skill : catalogue.totalSkillArray) expectDrawn("SkillPictures", skill.skillName);
    expectDrawn("SkillPictures", catalogue.emptySkill.skillName);
    for (const JobClass& job : catalogue.allJobArray) expectDrawn("JobPictures", job.jobTitle);
    for (const char* material : {"bone", "slime", "metal", "pelt", "essence", "money", "quicksilver"}) {
        expectDrawn("MaterialPictures", material);
    }
}

}  // namespace
}  // namespace rudi

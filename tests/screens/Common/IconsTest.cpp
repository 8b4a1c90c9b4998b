/*
 * Builds cards for the catalogue's items, books, skills and spells and fails if a word on one of
 * them is cut, then pins the exact wording of a few cards, names and descriptions. The card tests
 * pass each icon through one helper, which puts it alone on the stage and hands back the texts
 * that show. The wording tests need no stage and call the text functions directly.
 */
#include "screens/Common/Icons.h"

#include "screens/Common/Descriptions.h"
#include "screens/Common/PlainWords.h"
#include "screens/MenuFixture.h"

namespace rudi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Cards : public MenuFixture {
protected:
    /// The card's words, none of which may be cut.
    std::vector<std::string> read(const ClipPtr& card) {
        card->moveTo(100, 100);
        // The card before has to go first, or its words would be counted with this one's.
        game.stage.root()->removeChildren();
        game.stage.root()->addChild(card);
        EXPECT_THAT(game.cutTexts(), IsEmpty()) << card->name;
        std::vector<std::string> words = game.shownTexts();
        // Blank text fields are dropped, so that the expected lists need to name only what can be
        // read.
        std::erase(words, "");
        return words;
    }
};

TEST_F(Cards, EveryRecordHasAPictureAndWordsThatFit) {
    for (EquipClass item : catalogue.allEquipArray) {
        read(itemIcon(game.stage, item));
        // The loop raises a copy, so the catalogue keeps its own levels. The level is tested
        // before it is raised: with a maximum of 3, a weapon at level 1 is drawn at 1, 2, 3 and 4,
        // the last being one above the maximum.
        while (item.isWeapon() && item.equipLevel <= item.equipMaxLevel) {
            ++item.equipLevel;
            item.equipSetHandler();
            read(itemIcon(game.stage, item));
        }
    }
    for (const BookClass& book : catalogue.allBookArray) read(bookIcon(game.stage, book));
    for (const SkillClass& skill : catalogue.totalSkillArray) read(skillIcon(game.stage, skill));
    for (const SpellClass& spell : allSpells()) read(spellIcon(game.stage, spell));
    read(skillIcon(game.stage, catalogue.emptySkill));
}

TEST_F(Cards, TellWhatTheRecordGives) {
    EXPECT_THAT(read(itemIcon(game.stage, catalogue.accessory("contract:Blood"))),
                ElementsAre("Contract: Blood", "Health -20", "Power +12"));
    EXPECT_THAT(read(itemIcon(game.stage, catalogue.accessory("devilEye"))),
                ElementsAre("Devil Eye", "HP -75", "Pow +65", "Def -20", "Mind +65", "Clar -20", "Spd +3"));
    EXPECT_THAT(read(skillIcon(game.stage, catalogue.skill("Mind2"))), ElementsAre("Power\n+40"));
}

TEST(PlainWords, KeysAreSpeltOut) {
    EXPECT_EQ(plainName("handOfTheTemplar"), "Hand of the Templar");
    EXPECT_EQ(plainName("theJigsaw"), "The Jigsaw");
    EXPECT_EQ(plainName("platosHeart"), "Plato's Heart");
}

TEST(Descriptions, PromiseOnlyWhatTheBattleDoes) {
    const Catalogue catalogue;
    EXPECT_THAT(skillEffect(catalogue.skill("KillEmAll")), Not(HasSubstr("bleed")));
    EXPECT_THAT(skillEffect(catalogue.skill("EvilEye")), Not(HasSubstr("chance")));
    EXPECT_THAT(jobCharge(catalogue.job("Ancient")), Not(HasSubstr("chance")));
    EXPECT_THAT(skillEffect(catalogue.skill("MoonBeam")), "Deals light damage at 200% of Clarity, 3 times.");
}

}  // namespace
}  // namespace rudi

/*
 * Builds the cards for equipment, books, skills and spells from their records. A shared helper
 * creates the clip, names it, picks the picture by frame label and sets the title; each public
 * function then adds what its own kind needs. Bonuses and a book's spells go into the numbered
 * cells of the child `table`. An empty skill bypasses the helper, since it has no picture or title
 * to fill.
 */
#include "screens/Common/Icons.h"

#include "records/Book/BookClass.h"
#include "records/Equip/EquipClass.h"
#include "records/Skill/SkillClass.h"
#include "screens/Common/Descriptions.h"
#include "screens/Common/PlainWords.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr Color kDrawbackColor = 0xb3261e;
/// With more bonuses than this a card takes three narrow columns and short names.
constexpr std::size_t kRoomyBonuses = 4;

// `pictureLabel` is the record's own name, not the player's wording, so the `picture` child needs
// a frame label spelt exactly like that name.
ClipPtr makeCard(Stage& stage, std::string_view className, const std::string& instanceName,
                 std::string_view pictureLabel, std::string title) {
    ClipPtr card = stage.create(className);
    card->name = instanceName;
    card->child("picture")->gotoAndStop(pictureLabel);
    card->child("title")->setText(std::move(title));
    return card;
}

// Cells are named from 1 but indexed from 0: index 0 is `cell1`.
ClipPtr cell(const ClipPtr& table, std::size_t index) {
    return table->child("cell" + std::to_string(index + 1));
}

}  // namespace

ClipPtr itemIcon(Stage& stage, const EquipClass& item) {
    ClipPtr card = makeCard(stage, item.isWeapon() ? "WeaponCard" : "AccessoryCard", item.equipMenuMC, item.equipName,
                            plainName(item.equipName));
    const std::vector<StatBonus> bonuses = bonusesOf(item);
    const bool roomy = bonuses.size() <= kRoomyBonuses;
    const ClipPtr table = card->child("table");
    // The same flag picks the frame here and the length of the names below, so that full names do
    // not land in the narrow columns.
    table->gotoAndStop(roomy ? "roomy" : "narrow");
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        const StatBonus& bonus = bonuses[index];
        const ClipPtr field = cell(table, index);
        field->setText((roomy ? bonus.name : bonus.shortName) + " " + bonus.amount);
        if (bonus.drawback) field->textFormat().color = kDrawbackColor;
    }
    return card;
}

ClipPtr bookIcon(Stage& stage, const BookClass& book) {
    ClipPtr card = makeCard(stage, "BookCard", book.equipMenuMC, book.bookName, plainName(book.bookName));
    card->child("level")->setText("Level " + numberText(book.bookLevel));
    for (std::size_t slot = 0; slot < book.Spell.size(); ++slot) {
        const ClipPtr field = cell(card->child("table"), slot);
        field->setText(plainName(book.Spell[slot]->spellName));
        // Slots count from 0, so a book of level 2 has slots 0 and 1 open and slot 2 onwards
        // faint.
        if (slot >= book.bookLevel) field->alpha = 0.4;
    }
    return card;
}

ClipPtr skillIcon(Stage& stage, const SkillClass& skill) {
    if (skill.isEmpty()) {
        ClipPtr card = stage.create("EmptySkillCard");
        // Even an empty card gets its instance name, so a tap on it can still be told from the
        // others.
        card->name = skill.skillMenuButton;
        return card;
    }
    if (skill.isPassive()) {
        const StatBonus bonus = bonusOf(skill);
        return makeCard(stage, "PassiveSkillCard", skill.skillMenuButton, skill.skillName,
                        bonus.name + "\n" + bonus.amount);
    }
    return makeCard(stage, "SkillCard", skill.skillMenuButton, skill.skillName, skillTitle(skill));
}

ClipPtr spellIcon(Stage& stage, const SpellClass& spell) {
    ClipPtr card = makeCard(stage, "SpellCard", spell.SpellButton, spell.spellName, plainName(spell.spellName));
    card->child("plate")->gotoAndStop(nameOf(spell.SpellElement));
    card->child("reach")->setText(spellReach(spell));
    return card;
}

}  // namespace rudi

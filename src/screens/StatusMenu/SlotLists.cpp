/*
 * Lets the player pick one card from a paged list and puts it to use: equipment and books through
 * `exchange`, skills through `skillSlotList`. Both wait in `pick`, which hands the choice back as
 * an index into the list the cards were made from. No index means that the player left, and then
 * nothing changes. The lists are used by reference, so they must stay alive and unchanged while
 * the page is open.
 */
#include <functional>

#include "screens/Common/Descriptions.h"
#include "screens/Common/Icons.h"
#include "screens/Common/PagedList.h"
#include "screens/Common/PlainWords.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

constexpr ListLayout kEquipmentLayout = {.first = {25, 35}, .step = {220, 50}, .columns = 2, .rows = 5};
constexpr ListLayout kSkillLayout = {
    .first = {25, 20}, .step = {75, 65}, .columns = 6, .rows = 4, .order = ListLayout::byRow};

/// Turns the pages until the player picks a card or leaves without one. `click` sounds each tap, and hears whether it
/// hit a card or a button.
Sequence pick(const MenuPage& page, PagedList& list, std::optional<std::size_t>& picked,
              const std::function<void(bool hit)>& click) {
    while (!picked && !page.tapped("exitButton")) {
        co_await page.nextTap();
        picked = list.tappedIndex();
        // The order counts: a page is turned only if the tap hit neither a card nor the exit.
        click(picked || page.tapped("exitButton") || list.turnIfTapped());
    }
}

ClipPtr cardOf(Stage& stage, const EquipClass& item) {
    return itemIcon(stage, item);
}

ClipPtr cardOf(Stage& stage, const BookClass& book) {
    return bookIcon(stage, book);
}

/// The line above the list, with which the player compares what it offers.
std::string wornLine(const EquipClass& item) {
    return plainName(item.equipName) + " (" + bonusLine(item) + ")";
}

std::string wornLine(const BookClass& book) {
    return plainName(book.bookName) + " (level " + numberText(book.bookLevel) + ")";
}

// Serves equipment and books alike; the overloads of `cardOf` and `wornLine` supply what differs.
// `worn` is read at once for the line above the list, so it must not be null.
template <typename Item>
Sequence exchange(MenuContext& menu, const char* title, Item*& worn, std::vector<Item*>& owned) {
    MenuPage page(menu.stage, menu.view, "BGequipList");
    page.write("title", title);
    page.write("wornText", "In place of " + wornLine(*worn));
    page.write("emptyText", owned.empty() ? "The party has none to spare." : "");
    PagedList list(page, kEquipmentLayout, owned.size(),
                   [&](std::size_t index) { return cardOf(menu.stage, *owned[index]); });

    std::optional<std::size_t> picked;
    co_await pick(page, list, picked, [&menu](bool hit) {
        if (hit) menu.clickSound.play();
    });
    if (!picked) co_return;
    // Appending first leaves the picked index valid. With A worn, B, C, D owned and index 1
    // picked, the list becomes B, C, D, A; then C is worn and erased, which leaves B, D, A.
    owned.push_back(worn);
    worn = owned[*picked];
    owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(*picked));
}

}  // namespace

Sequence equipmentList(MenuContext& menu, EquipClass*& worn, std::vector<EquipClass*>& owned) {
    return exchange(menu, worn->isWeapon() ? "Weapons" : "Accessories", worn, owned);
}

Sequence equipmentList(MenuContext& menu, BookClass*& worn, std::vector<BookClass*>& owned) {
    return exchange(menu, "Magic Books", worn, owned);
}

Sequence skillSlotList(MenuContext& menu, CharacterClass& member, std::size_t slot) {
    const std::vector<const SkillClass*>& skills = member.charActiveSkillList;
    MenuPage page(menu.stage, menu.view, "BGequipList");
    // Slots count from 0, so slot 0 is headed "Combo Slot 1".
    page.write("title", "Combo Slot " + std::to_string(slot + 1));
    page.write("emptyText", skills.empty() ? "No skill is waiting for a slot. Learn one under Skills." : "");
    PagedList list(page, kSkillLayout, skills.size(),
                   [&](std::size_t index) { return skillIcon(menu.stage, *skills[index]); });

    // Every tap on the skill list clicks twice, the second right after the first.
    std::optional<std::size_t> picked;
    co_await pick(page, list, picked, [&menu](bool) {
        menu.clickSound.play();
        menu.clickSound.play();
    });
    if (picked) member.slotSkill(slot, *skills[*picked]);
}

}  // namespace rudi

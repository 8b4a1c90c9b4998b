/*
 * Runs one member's page as a loop: bring the figures up to date, show them, wait for a choice,
 * then run the page behind that choice. The choice travels as a plain name, either of a button or
 * of a slot card that `showSlots` has named. `chooseWay` writes the name to `way`, and
 * `pageBehind` turns it into the next `Sequence`. The status page is built anew on each round, so
 * changes made on an inner page show up on return.
 */
#include "screens/Common/Icons.h"
#include "screens/Common/PlainWords.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Numbers.h"

namespace rudi {
namespace {

// These names serve twice: `showSlots` gives them to the cards, and `pageBehind` finds the slot's
// number from them. They must end in "Slot", or `chooseWay` would pass over the tap.
constexpr std::array<const char*, 2> kAccessorySlots = {"acc1Slot", "acc2Slot"};
constexpr std::array<const char*, kSkillSlotCount> kSkillSlots = {"skill1Slot", "skill2Slot", "skill3Slot"};

// The portrait is chosen by frame label, so its clip needs a frame labelled with the member's
// `charName`.
void showStatistics(const MenuPage& page, const CharacterClass& member) {
    page.child("characterPortrait")->gotoAndStop(member.charName);
    page.write("menuNameText", member.charName);
    page.write("menuJobText", plainName(member.charJob->jobTitle));
    page.write("menuLevelText", "Level: " + numberText(member.charLevel));
    page.write("menuHealthText", numberText(member.currentHP) + " / " + numberText(member.hp));
    page.write("menuSPtext", member.currentSP);
    page.write("menuPowText", member.pow);
    page.write("menuDefText", member.def);
    page.write("menuMindText", member.mind);
    page.write("menuClarityText", member.res);
    page.write("menuSpeedText", member.speed);
}

// A book or skill slot that is not yet active gets no card, so its name can't come back as a tap
// and the page behind it stays closed.
void showSlots(const MenuPage& page, const CharacterClass& member, const StatusMenuState& state) {
    const auto fill = [&page](const char* slot, const ClipPtr& card, Point position) {
        page.place(card, position)->name = slot;
    };
    fill("weaponSlot", itemIcon(page.stage, *member.charWeapon), {260, 25});
    if (state.magicActive) fill("bookSlot", bookIcon(page.stage, *member.book), {260, 77});
    for (unsigned slot = 0; slot < kAccessorySlots.size(); ++slot) {
        // The cards stand 52 apart, in line with the weapon at 25 and the book at 77, which puts
        // the accessories at 129 and 181.
        fill(kAccessorySlots[slot], itemIcon(page.stage, *member.acc[slot]), {260, 129.0 + 52 * slot});
    }
    page.show("skillsButton", state.skillsActive);
    if (!state.skillsActive) return;
    for (unsigned slot = 0; slot < kSkillSlots.size(); ++slot) {
        // The three cards stand at x = 240, 320 and 400.
        fill(kSkillSlots[slot], skillIcon(page.stage, *member.charSkill[slot]), {240.0 + 80 * slot, 237});
    }
}

/// Shows the member as the record now stands, until a button or a slot is tapped.
Sequence chooseWay(MenuContext& menu, const CharacterClass& member, std::string& way) {
    // The page belongs to this coroutine and is destroyed when it finishes, before the page behind
    // the choice is started.
    MenuPage page(menu.stage, menu.view, "BGmenuStatus");
    showStatistics(page, member);
    showSlots(page, member, menu.state);
    do {
        co_await page.nextTap();
        // Taps on anything else, such as the portrait, are passed over by the test on the name's
        // ending.
        way = page.tap().name;
    } while (!way.ends_with("Button") && !way.ends_with("Slot"));
}

/// Starts the page to which a button or a slot leads.
Sequence pageBehind(const std::string& way, MenuContext& menu, CharacterClass& member) {
    // This is a plain function that hands on another page's sequence, so `way` need only last for
    // the call, while `menu` and `member` must outlive the page. Skill slots return before the
    // click sound is played here.
    for (std::size_t slot = 0; slot < kSkillSlots.size(); ++slot) {
        if (way == kSkillSlots[slot]) return skillSlotList(menu, member, slot);
    }
    menu.clickSound.play();
    for (std::size_t slot = 0; slot < kAccessorySlots.size(); ++slot) {
        // The list is given the slot itself along with the stock that belongs to it, so each kind
        // of slot must be paired with its own array.
        if (way == kAccessorySlots[slot]) return equipmentList(menu, member.acc[slot], *menu.state.menuAccArray);
    }
    if (way == "weaponSlot") return equipmentList(menu, member.charWeapon, *menu.state.menuWeaponArray);
    if (way == "bookSlot") return equipmentList(menu, member.book, *menu.state.menuBookArray);
    // Any name not matched above leads to the skills page. "backButton" must therefore be caught
    // by the caller, and a new button needs a test of its own before this line.
    return way == "jobsButton" ? jobsPage(menu, member) : skillsPage(menu, member);
}

}  // namespace

Sequence characterPage(MenuContext& menu, CharacterClass& member) {
    for (;;) {
        // Takes in an exchange made here, and a weapon that the blacksmith has raised since the last look.
        member.setCharacterStats();
        // Lives in this coroutine's frame, so the reference that `chooseWay` writes through stays
        // valid while it waits for taps.
        std::string way;
        co_await chooseWay(menu, member, way);
        if (way == "backButton") break;
        co_await pageBehind(way, menu, member);
    }
    menu.clickSound.play();
}

}  // namespace rudi

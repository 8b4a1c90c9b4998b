/*
 * Shows the menu's front page and handles its taps until one of them leads away. It leaves in
 * three ways: with `chosen` set to a member, with `statusMenuEnd` set by the exit button, or with
 * `statusMenuGoToLibrary` set by the item list. Saving is only asked for through a flag, and the
 * page stays open, as it does after the other panels. Members are matched to their buttons through
 * `buttonNameOf`, which the jobs page uses too.
 */
#include <algorithm>
#include <cctype>

#include "screens/Common/PlainWords.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

/// Slides the material counts down into view and up again. It starts out of view.
class MaterialsPanel {
public:
    // The counts are written once, here; `toggle` only moves the clip.
    MaterialsPanel(const MenuPage& page, const Materials& counts)
        : stage_(page.stage), clip_(page.child("matsDisplay")) {
        page.write("matsDisplay", counts);
    }

    void toggle() {
        matsOnScreen_ = !matsOnScreen_;
        // Starts from where the clip is now, so a tap in the middle of a slide turns it round
        // without a jump. Shown, it rests at 75, and hidden, at -250.
        matsTween_ = stage_.tween(clip_, Property::y, Ease::elasticOut, clip_->y, matsOnScreen_ ? 75 : -250, 1.5);
    }

private:
    Stage& stage_;
    ClipPtr clip_;
    bool matsOnScreen_ = false;
    Handle matsTween_;
};

// For a member who is not available the button is hidden and its texts are left unset.
void showMember(const MenuPage& page, const CharacterClass& member) {
    const ClipPtr button = page.child(buttonNameOf(member.charName));
    button->visible = member.charAvailable;
    if (!member.charAvailable) return;
    button->child("level")->setText("Level " + numberText(member.charLevel));
    button->child("job")->setText(plainName(member.charJob->jobTitle));
    // The bar is scaled by the share of health left: 30 of 120 gives 0.25. The test on `hp` avoids
    // a division by zero, and the clamp keeps the bar within its frame if the current figure is
    // out of range.
    button->child("health")->scaleX = member.hp > 0 ? std::clamp(member.currentHP / member.hp, 0.0, 1.0) : 0;
}

// Gives a pointer into the roster itself, so changes made through it reach the menu's own record.
// Null means that the tap was on something else.
CharacterClass* tappedMember(const MenuPage& page, std::span<CharacterClass> roster) {
    for (CharacterClass& member : roster) {
        if (page.tapped(buttonNameOf(member.charName))) return &member;
    }
    return nullptr;
}

}  // namespace

// Builds a clip's name from a shown name: "Spirit Princess" gives "spiritPrincessButton". Only the
// first letter is lowered, so later capitals must match the clip's. The key is taken by value,
// which leaves the caller's string unchanged.
std::string buttonNameOf(std::string key) {
    std::erase(key, ' ');
    key[0] = static_cast<char>(std::tolower(key[0]));
    return key + "Button";
}

Sequence mainPage(MenuContext& menu, CharacterClass*& chosen) {
    StatusMenuState& state = menu.state;
    // Requests from an earlier visit are cleared, so that they are not taken for new ones.
    state.statusMenuGoToLibrary = false;
    state.statusMenuSave = false;

    MenuPage page(menu.stage, menu.view, "BGmenuMain");
    MaterialsPanel materials(page, state.matsList);
    page.write("statusMoney", state.statusMenuMoney);
    page.write("statusQuicksilver", state.statusMenuQuicksilver);
    for (const CharacterClass& member : state.menuRoster) showMember(page, member);

    for (;;) {
        co_await page.nextTap();
        // Set anew on each tap, so it is null when the page is left by the exit button or for the
        // library.
        chosen = tappedMember(page, state.menuRoster);
        if (chosen || page.tapped("exitMenuButton")) {
            menu.clickSound.play();
            if (!chosen) state.statusMenuEnd = true;
            co_return;
        }
        if (page.tapped("gameModeButton")) {
            co_await quickModeSelector(menu);
        } else if (page.tapped("saveButton")) {
            state.statusMenuSave = true;
        } else if (page.tapped("itemListButton")) {
            co_await itemListChooser(menu);
            // The library is a screen outside this menu, so the page gives way at once; otherwise
            // the loop goes on with the page still open.
            if (state.statusMenuGoToLibrary) co_return;
        } else if (page.tapped("statsButton")) {
            co_await statisticsPanel(menu, page);
        } else if (page.tapped("guideBookButton")) {
            co_await guideBook(menu);
        } else if (page.tapped("materialsButton")) {
            menu.clickSound.play();
            materials.toggle();
        }
    }
}

}  // namespace rudi

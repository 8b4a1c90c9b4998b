/*
 * Runs the popups that open over the main page: the choice between held items, their two icon
 * lists, the quick mode choice, the statistics and the guide book. Each is a coroutine whose local
 * MenuPage and ClickShield last as long as it runs, so a popup goes away by returning. Choices
 * that matter outside are written straight into the shared `menu.state`. `browse` is the common
 * tap loop for held items and guide pages alike.
 */
#include "screens/Common/PagedList.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr ListLayout kHeldItemLayout = {.first = {25, 35}, .step = {220, 60}, .columns = 2, .rows = 4};
constexpr ListLayout kGuideLayout = {.first = {32, 23}};
constexpr std::size_t kGuidePageCount = 6;

/// In the order of `StatClass::Counter`.
constexpr std::array<const char*, StatClass::kCounterCount> kCounterFields = {
    "fightKills", "magicKills", "comboKills", "deaths", "totalKills", "victories", "revives"};

/// Turns the pages of a list that is only to be looked at, until the player has seen enough.
Sequence browse(MenuContext& menu, const MenuPage& page, PagedList& list) {
    // Answers the tap that opened the list; later taps that neither turn a page nor leave stay
    // silent.
    menu.clickSound.play();
    while (!page.tapped("exitButton")) {
        co_await page.nextTap();
        if (list.turnIfTapped() || page.tapped("exitButton")) menu.clickSound.play();
    }
}

Sequence heldItemList(MenuContext& menu, const char* title, const std::vector<std::string_view>& icons) {
    MenuPage page(menu.stage, menu.view, "BGequipList");
    page.write("title", title);
    page.write("emptyText", icons.empty() ? "The party carries none yet." : "");
    PagedList list(page, kHeldItemLayout, icons.size(), [&](std::size_t at) { return menu.stage.create(icons[at]); });
    co_await browse(menu, page, list);
}

// Being a coroutine of its own, it drops shield and chooser before `itemListChooser` opens a list.
// Taps on anything whose name does not end in "Button" are passed over.
Sequence chooseList(MenuContext& menu, std::string& choice) {
    const ClickShield shield(menu.stage, menu.view, ClickShield::kClear);
    MenuPage chooser(menu.stage, menu.view, "SMISB");
    chooser.show("magicLibraryButton", menu.state.magicActive);
    do {
        co_await chooser.nextTap();
        choice = chooser.tap().name;
    } while (!choice.ends_with("Button"));
    menu.clickSound.play();
}

}  // namespace

Sequence quickModeSelector(MenuContext& menu) {
    const ClickShield shield(menu.stage, menu.view, ClickShield::kDimmed);
    MenuPage selector(menu.stage, menu.view, "QMSET");
    selector.clip->moveTo(110, 79);
    while (!selector.tapped("normalModeButton") && !selector.tapped("quickModeButton")) co_await selector.nextTap();
    // The loop ends on one of two buttons, so false means that normal mode was tapped.
    menu.state.quickMode = selector.tapped("quickModeButton");
}

Sequence itemListChooser(MenuContext& menu) {
    std::string choice;
    co_await chooseList(menu, choice);
    if (choice == "magicLibraryButton") {
        // The request clicks as well, after the chooser has gone.
        menu.clickSound.play();
        menu.state.statusMenuGoToLibrary = true;
    } else if (choice == "keysButton") {
        co_await heldItemList(menu, "Keys", menu.keyMCList);
    } else if (choice == "questItemsButton") {
        co_await heldItemList(menu, "Quest Items", menu.questItemMCList);
    }
}

Sequence statisticsPanel(MenuContext& menu, const MenuPage& mainPage) {
    const ClipPtr statPage = mainPage.child("statPage");
    for (std::size_t counter = 0; counter < kCounterFields.size(); ++counter) {
        // Counter 3, for instance, goes to the field "statPage.deaths".
        mainPage.write(std::string("statPage.") + kCounterFields[counter], menu.state.statusMenuStatsArray[counter]);
    }
    // The panel is the main page's own clip, moved into view and put back afterwards, so its old
    // position is kept here.
    const Point parked = statPage->position();
    statPage->moveTo(120, 40);

    const ClickShield shield(menu.stage, menu.view, ClickShield::kDimmed);
    MenuPage back(menu.stage, menu.view, "CancelBuyButton");
    co_await back.nextTap();
    statPage->moveTo(parked);
}

Sequence guideBook(MenuContext& menu) {
    MenuPage book(menu.stage, menu.view, "GUIDEBOOKBASE");
    // Clip numbers start at 1: index 0 makes "GB1" and index 5 makes "GB6".
    PagedList pages(book, kGuideLayout, kGuidePageCount,
                    [&](std::size_t index) { return menu.stage.create("GB" + std::to_string(index + 1)); });
    co_await browse(menu, book, pages);
}

}  // namespace rudi

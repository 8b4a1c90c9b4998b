/*
 * Runs a visit to the smith as a coroutine: the rack is shown, a tapped weapon opens a cost
 * window, and yes pays for one more level. `serve` loops until cancel and awaits `confirm` for
 * each chosen weapon; `confirm` sets up the window through `showPrices` and calls `upgrade` on a
 * yes. Families of weapons that reach their last level gather in `readyFamilies_` until
 * `takeReadyTokens` turns them into tokens and empties the set.
 */
#include "screens/Blacksmith/BlacksmithClass.h"

#include "screens/Common/Confirmation.h"
#include "screens/Common/Icons.h"
#include "screens/Common/PagedList.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

constexpr ListLayout kRack = {.first = {210, 80},
                              .step = {0, 65},
                              .rows = 3,
                              .previousButton = "previousVendorPage",
                              .nextButton = "nextVendorPage"};

// Links a weapon's `equipFamily` to its token. A family without a row yields no token, and
// `takeReadyTokens` still forgets it.
struct ReadyToken {
    const char* family;
    const char* token;
};

/// In the order in which the tokens join the quest items.
constexpr ReadyToken kReadyTokens[] = {
    {"Dagger", "daggerIsReady"},           {"Sword", "swordIsReady"},     {"Axe", "axeIsReady"},
    {"Scythe", "scytheIsReady"},           {"Spear", "spearIsReady"},     {"Wand", "wandIsReady"},
    {"Scimitar", "scimitarIsReady"},       {"Cutlass", "cutlassIsReady"}, {"Mace", "maceIsReady"},
    {"Netherwhere", "netherwhereIsReady"}, {"Egg", "eggIsReady"},         {"Knife", "knifeIsReady"},
    {"Beaumont", "beaumontIsReady"},       {"Cane", "caneIsReady"},       {"Staff", "staffIsReady"},
};

bool isFinished(const EquipClass& weapon) {
    return weapon.equipLevel >= weapon.equipMaxLevel;
}

// Works on a copy, so the same step serves the preview and the real upgrade. The level rises first
// because `equipSetHandler` must run on the new one.
EquipClass raised(EquipClass weapon) {
    ++weapon.equipLevel;
    weapon.equipSetHandler();
    return weapon;
}

/// The weapon's card, with a tab that tells how far the smith can still take it.
ClipPtr rackCard(Stage& stage, const EquipClass& weapon) {
    ClipPtr card = itemIcon(stage, weapon);
    const ClipPtr tab = stage.create("SmithLevelTab");
    tab->child("level")->setText(isFinished(weapon) ? "Fully forged"
                                                    : "Level " + numberText(weapon.equipLevel) + " of " +
                                                          numberText(weapon.equipMaxLevel));
    card->addChild(tab);
    return card;
}

}  // namespace

BlacksmithClass::BlacksmithClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}

void BlacksmithClass::BlacksmithGo() {
    visit_ = serve();
}

std::vector<std::string> BlacksmithClass::takeReadyTokens() {
    std::vector<std::string> tokens;
    for (const ReadyToken& ready : kReadyTokens) {
        // Walking the table rather than the set fixes the order, and gives one token per family
        // even if two of its weapons were finished.
        if (readyFamilies_.contains(ready.family)) tokens.emplace_back(ready.token);
    }
    readyFamilies_.clear();
    return tokens;
}

Sequence BlacksmithClass::serve() {
    MenuPage page(stage_, view, "BSVBG2");
    PagedList list(page, kRack, weaponArray.size(),
                   [this](std::size_t index) { return rackCard(stage_, *weaponArray[index]); });
    while (!page.tapped("cancelButton")) {
        // Written again before each wait, so the purse is current after an upgrade.
        page.write("yourMoney", money);
        page.write("yourQuicksilver", quicksilver);
        co_await page.nextTap();
        if (list.turnIfTapped()) continue;
        if (const auto index = list.tappedIndex()) {
            co_await confirm(page, list, *weaponArray[*index]);
            // The cards were built from the weapons as they were; laying out again shows a raised
            // level.
            list.layOut();
        }
    }
    blacksmithStatus = BlacksmithStatus::blacksmithDone;
}

// The references stay valid across the waits because `serve`, whose frame holds the page and the
// list, is itself waiting for this sequence.
Sequence BlacksmithClass::confirm(const MenuPage& page, PagedList& list, EquipClass& weapon) {
    showPrices(page, weapon);
    Confirmation confirmation(page, {-150, 217}, {500, 32});
    confirmation.show(rackCard(stage_, weapon), {75, 120});
    // A finished weapon has no next level to preview.
    if (!isFinished(weapon)) confirmation.show(rackCard(stage_, raised(weapon)), {75, 200});

    // The rack makes way for the weapon in question. A page turn lays out the new page under the cost window, which
    // takes the taps meant for the rack, so the answer is always about this weapon.
    page.show("cards", false);
    while (!page.tapped("yes") && !page.tapped("no")) {
        co_await page.nextTap();
        if (list.turnIfTapped()) page.show("cards", true);
    }
    page.show("cards", true);
    if (page.tapped("yes")) upgrade(weapon);
}

void BlacksmithClass::showPrices(const MenuPage& page, const EquipClass& weapon) const {
    const ClipPtr yes = page.child("yes");
    const bool lacksMoney = weapon.equipCost > money;
    // An exact purse is enough: a cost of 100 with 100 in hand leaves yes visible. Both flags of
    // yes are set on each call, since one page serves the whole visit and the last weapon may have
    // left it hidden or disabled.
    page.show("vendorWindow2.notEnoughMoney", lacksMoney);
    yes->visible = !lacksMoney;

    const bool lacksQuicksilver = weapon.equipQuicksilverCost > quicksilver;
    page.show("vendorWindow2.notEnoughQS", lacksQuicksilver);
    page.show("yes.noWay", lacksQuicksilver);
    yes->mouseEnabled = !lacksQuicksilver;

    // A finished weapon goes no further. Its record still holds prices, which are not shown, though a purse short of
    // them hides yes as for any other weapon.
    const bool finished = isFinished(weapon);
    page.child("vendorWindow2.verdict")->gotoAndStop(finished ? "finished" : "offer");
    page.show("vendorWindow2.neededMoney", !finished);
    page.show("vendorWindow2.neededQuicksilver", !finished);
    // Must follow the purse checks, which would otherwise enable yes again and bring back the
    // shortage notes.
    if (finished) {
        page.show("yes.noWay", true);
        yes->mouseEnabled = false;
        page.show("vendorWindow2.notEnoughMoney", false);
        page.show("vendorWindow2.notEnoughQS", false);
    }

    page.write("vendorWindow2.neededMoney.moneyCost", weapon.equipCost);
    page.write("vendorWindow2.neededQuicksilver.quicksilverCost", weapon.equipQuicksilverCost);
}

// Checks neither purse nor level itself, but relies on `showPrices` having hidden or disabled yes.
void BlacksmithClass::upgrade(EquipClass& weapon) {
    money -= weapon.equipCost;
    quicksilver -= weapon.equipQuicksilverCost;
    weapon = raised(weapon);
    // Tested after the raise: going from level 4 to 5 of 5 records the family, going from 3 to 4
    // does not.
    if (isFinished(weapon)) readyFamilies_.insert(weapon.equipFamily);
}

}  // namespace rudi

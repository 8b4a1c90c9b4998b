/*
 * Sells the accessories stocked for a level. `SetVendorList` turns the level's ids into pointers
 * into `allEquipArray`, and `VendorGo` starts `serve`, which alternates between the shelf and
 * `confirm` until the player cancels. A purchase changes `matsArray`, `currentMoney` and the two
 * accessory lists at once, and the shelf is then laid out anew from them. The public fields have
 * to be filled before the calls that read them, and `vendorDone` marks the end of the visit.
 */
#include "screens/Vendor/VendorClass.h"

#include <algorithm>

#include "records/GeneralClasses/Lookup.h"
#include "screens/Common/Confirmation.h"
#include "screens/Common/Icons.h"
#include "stage/Numbers.h"
#include "stage/Stage.h"

namespace rudi {
namespace {

struct Stock {
    std::string_view levelName;
    std::array<std::size_t, 4> equipIds;
};

// clang-format off
constexpr Stock kStocks[] = {
    {"village",          {59, 30, 58, 32}},
    {"seaside",          {31, 53, 27, 21}},
    {"islandLandia",     {35, 52, 65, 50}},
    {"clifftown",        {69, 81, 85, 84}},
    {"monsterTown",      {76, 77, 78, 79}},
    {"mesaValley",       {70, 72, 66, 19}},
    {"wretchedVille",    {62, 33, 74, 29}},
    {"octowhaleRevenge", {67, 99, 98, 100}},
};
// clang-format on

constexpr Color kShortColor = 0xc9231b;

/// Picks out the prices that the party cannot meet.
void markShortages(const ClipPtr& neededMats, const Materials& price, const Materials& held) {
    // Both colours are set each time, since the same fields serve one item after another and would
    // keep an earlier red. Holding exactly the price is enough: 3 held against 3 stays in ink.
    for (std::size_t material = 0; material < kMaterialCount; ++material) {
        const ClipPtr count = neededMats->child(nameOf(static_cast<Material>(material)) + "Count");
        count->textFormat().color = held[material] < price[material] ? kShortColor : kInk;
    }
}

}  // namespace

VendorClass::VendorClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}

void VendorClass::SetVendorList() {
    const Stock* stock = findRow(kStocks, &Stock::levelName, currentLevelName);
    if (!stock) return;
    vendorItems_.clear();
    // Ids are used as positions, so `allEquipArray` must be set first and reach at least to 100,
    // the highest id in the table.
    for (const std::size_t id : stock->equipIds) vendorItems_.push_back(&allEquipArray[id]);
}

void VendorClass::VendorGo() {
    visit_ = serve();
}

Sequence VendorClass::serve() {
    MenuPage page(stage_, view, "BSVBG1");
    layOutShelf(page);
    EquipClass* currentEquipSelection = nullptr;
    while (!page.tapped("cancelButton")) {
        co_await page.nextTap();
        if (EquipClass* item = tappedItem(page)) {
            currentEquipSelection = item;
            page.child("selection")->moveTo(page.tap().target->position());
            page.show("selection", true);
            page.show("buyButton", true);
        } else if (page.tapped("buyButton")) {
            // The selection cannot be null here: `buyButton` is hidden until an item has been
            // tapped, and `layOutShelf` hides it again.
            co_await confirm(page, *currentEquipSelection);
            layOutShelf(page);
        }
    }
    vendorStatus = VendorStatus::vendorDone;
}

void VendorClass::layOutShelf(const MenuPage& page) const {
    page.write("yourMats", matsArray);
    page.write("yourMoney", currentMoney);
    page.show("selection", false);
    page.show("buyButton", false);

    const ClipPtr shelf = page.child("cards");
    shelf->removeChildren();
    for (unsigned place = 0; place < vendorItems_.size(); ++place) {
        const EquipClass* item = vendorItems_[place];
        if (std::find(accCheckArray.begin(), accCheckArray.end(), item) != accCheckArray.end()) continue;
        const ClipPtr tag = stage_.create("PriceTag");
        tag->child("price")->setText(numberText(item->equipCost));
        for (const ClipPtr& part : {tag, itemIcon(stage_, *item)}) {
            // `place` counts owned items too, so the others keep their spots: with the second one
            // owned, the third still stands at 75 + 55 * 2 = 185.
            part->moveTo(157, 75 + 55 * place);
            shelf->addChild(part);
        }
    }
    // No cards means that the party has every stocked item, or that nothing was stocked.
    page.child("patter")->gotoAndStop(shelf->children().empty() ? "soldOut" : "welcome");
}

EquipClass* VendorClass::tappedItem(const MenuPage& page) const {
    for (EquipClass* item : vendorItems_) {
        if (page.tapped(item->equipMenuMC)) return item;
    }
    return nullptr;
}

Sequence VendorClass::confirm(const MenuPage& page, EquipClass& item) {
    const bool enoughMats = hasMaterialsFor(item);
    const bool enoughMoney = currentMoney >= item.equipCost;
    page.write("vendorWindow2.neededMats", item.equipMatsArray);
    markShortages(page.child("vendorWindow2.neededMats"), item.equipMatsArray, matsArray);
    page.write("vendorWindow2.neededMoney.moneyCost", item.equipCost);
    page.show("vendorWindow2.notEnoughMats", !enoughMats);
    page.show("vendorWindow2.notEnoughMoney", !enoughMoney);
    page.show("yes", enoughMats && enoughMoney);
    page.child("vendorWindow2.verdict")->gotoAndStop(enoughMats && enoughMoney ? "offer" : "short");
    page.show("selection", false);
    page.show("buyButton", false);
    page.child("cards")->removeChildren();

    Confirmation confirmation(page, {-200, 220}, {500, 60});
    confirmation.show(itemIcon(stage_, item), {85, 150});
    while (!page.tapped("yes") && !page.tapped("no")) co_await page.nextTap();
    if (page.tapped("yes")) buy(item);
}

bool VendorClass::hasMaterialsFor(const EquipClass& item) const {
    // Despite its name, `std::equal` compares with >= here, material by material; a single one
    // that falls short makes the result false.
    return std::equal(matsArray.begin(), matsArray.end(), item.equipMatsArray.begin(), std::greater_equal<>());
}

void VendorClass::buy(EquipClass& item) {
    for (std::size_t material = 0; material < kMaterialCount; ++material) {
        matsArray[material] -= item.equipMatsArray[material];
    }
    // Money is unsigned and would wrap below zero; `confirm` shows "yes" only when money and
    // materials both suffice.
    currentMoney -= item.equipCost;
    accArray.push_back(&item);
    // This entry keeps the item off the shelf from now on, while the one in `accArray` is for the
    // hub to take back.
    accCheckArray.push_back(&item);
}

}  // namespace rudi

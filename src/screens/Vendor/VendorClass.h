#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/Equip/EquipClass.h"
#include "screens/Common/MenuPage.h"

namespace rudi {

enum class VendorStatus { none, vendorActive, vendorDone };

/// A town's shop. It sells four accessories for money and materials, and none that the party has.
class VendorClass {
public:
    explicit VendorClass(Stage& stage);

    const ClipPtr view;
    VendorStatus vendorStatus = VendorStatus::none;

    std::span<EquipClass> allEquipArray;  ///< the catalogue's own
    std::string currentLevelName;
    std::vector<EquipClass*> accCheckArray;  ///< every accessory that is owned or worn

    // The hub takes these back.
    std::vector<EquipClass*> accArray;  ///< owned, and worn by nobody
    Materials matsArray{};
    unsigned currentMoney = 0;
    unsigned quicksilver = 0;

    /// Stocks the shelf for `currentLevelName`. A level without a shop leaves the last stock.
    void SetVendorList();
    void VendorGo();

private:
    Sequence serve();
    /// Shows the purse and what is for sale, with nothing selected.
    void layOutShelf(const MenuPage& page) const;
    EquipClass* tappedItem(const MenuPage& page) const;
    Sequence confirm(const MenuPage& page, EquipClass& item);
    bool hasMaterialsFor(const EquipClass& item) const;
    void buy(EquipClass& item);

    Stage& stage_;
    std::vector<EquipClass*> vendorItems_;  ///< from the top of the shelf down
    Sequence visit_;
};

}  // namespace rudi

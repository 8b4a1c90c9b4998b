#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "records/Equip/EquipClass.h"
#include "stage/Clip.h"

namespace rudi {

enum class VendorStatus { none, vendorActive, vendorDone };

/// A town's shop. It sells four accessories for money and materials, and none that the party has.
class VendorClass {
public:
    explicit VendorClass(Stage& stage);
    ~VendorClass();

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
    class Counter;

    Stage& stage_;
    std::vector<EquipClass*> vendorItems_;
    std::unique_ptr<Counter> counter_;
};

}  // namespace rudi

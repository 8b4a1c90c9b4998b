#pragma once

#include <set>
#include <string>
#include <vector>

#include "records/Equip/EquipClass.h"
#include "screens/Common/MenuPage.h"

namespace rudi {

class PagedList;

enum class BlacksmithStatus { none, blacksmithActive, blacksmithDone };

/// Raises weapons a level at a time for money and quicksilver.
class BlacksmithClass {
public:
    explicit BlacksmithClass(Stage& stage);

    const ClipPtr view;
    BlacksmithStatus blacksmithStatus = BlacksmithStatus::none;

    std::vector<EquipClass*> weaponArray;  ///< the catalogue's own records, so an upgrade is game state at once

    // The hub takes these back.
    unsigned money = 0;
    unsigned quicksilver = 0;

    void BlacksmithGo();

    /// Hands over a quest item name, such as "swordIsReady", for each weapon that has reached its highest level since
    /// the last call and whose family a quest can take further.
    std::vector<std::string> takeReadyTokens();

private:
    Sequence serve();
    Sequence confirm(const MenuPage& page, PagedList& list, EquipClass& weapon);
    void showPrices(const MenuPage& page, const EquipClass& weapon) const;
    void upgrade(EquipClass& weapon);

    Stage& stage_;
    std::set<std::string> readyFamilies_;
    Sequence visit_;
};

}  // namespace rudi

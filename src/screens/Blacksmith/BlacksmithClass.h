#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "records/Equip/EquipClass.h"
#include "stage/Clip.h"

namespace rudi {

enum class BlacksmithStatus { none, blacksmithActive, blacksmithDone };

/// Raises weapons a level at a time for money and quicksilver.
class BlacksmithClass {
public:
    explicit BlacksmithClass(Stage& stage);
    ~BlacksmithClass();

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
    class Forge;

    Stage& stage_;
    std::set<std::string> readyFamilies_;
    std::unique_ptr<Forge> forge_;
};

}  // namespace rudi

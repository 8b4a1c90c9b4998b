#pragma once

#include <string_view>
#include <vector>

#include "screens/Common/MenuPage.h"
#include "screens/StatusMenu/StatusMenuState.h"

// The pages and popups of the status menu. Each is a sequence that shows itself and ends when the player leaves it.

namespace rudi {

/// What they all work with.
struct MenuContext {
    Stage& stage;
    ClipPtr view;
    StatusMenuState& state;
    ClickSound clickSound;
    std::vector<std::string_view> keyMCList;  ///< this and the next: class names of icons
    std::vector<std::string_view> questItemMCList;
};

/// Ends with the member whose button was tapped in `chosen`, or else with a request to the hub raised.
Sequence mainPage(MenuContext& menu, CharacterClass*& chosen);

// Popups over the main page

Sequence quickModeSelector(MenuContext& menu);
/// Leads to the lists of keys and quest items, or ends with the request for the magic library raised.
Sequence itemListChooser(MenuContext& menu);
Sequence statisticsPanel(MenuContext& menu, const MenuPage& mainPage);
Sequence guideBook(MenuContext& menu);

// One member's pages

/// Runs the four below as the player asks for them.
Sequence characterPage(MenuContext& menu, CharacterClass& member);
Sequence jobsPage(MenuContext& menu, CharacterClass& member);
Sequence skillsPage(MenuContext& menu, CharacterClass& member);
Sequence skillSlotList(MenuContext& menu, CharacterClass& member, std::size_t slot);
/// Lets the player exchange `worn` for one of `owned`; what was worn goes to the end of that list.
Sequence equipmentList(MenuContext& menu, EquipClass*& worn, std::vector<EquipClass*>& owned);
Sequence equipmentList(MenuContext& menu, BookClass*& worn, std::vector<BookClass*>& owned);

/// The instance name of the button that stands for a member or a job: "Spirit Princess" has "spiritPrincessButton".
std::string buttonNameOf(std::string key);

}  // namespace rudi

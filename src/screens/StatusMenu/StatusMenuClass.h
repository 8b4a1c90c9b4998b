#pragma once

#include <memory>

#include "screens/StatusMenu/StatusMenuState.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

struct MenuContext;

/// The party's menu: possessions and records, and each member's job, skills and equipment.
class StatusMenuClass : public StatusMenuState {
public:
    explicit StatusMenuClass(Stage& stage);
    ~StatusMenuClass();

    const ClipPtr view;

    /// Opens the main page.
    void StatusMenuGo();
    /// Picks the icons of the held keys and quest items. Call it after setting `keyArray` and `questItemList`.
    void StatusMenuItemListSetter();

private:
    Sequence visit();

    std::unique_ptr<MenuContext> menu_;
    Sequence visit_;
};

}  // namespace rudi

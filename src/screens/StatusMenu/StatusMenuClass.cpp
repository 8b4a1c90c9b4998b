/*
 * Alternates between the main page and the page of the member chosen there, until the main page
 * ends without one, with the pages working on this object through the `MenuContext` it owns.
 */
#include "screens/StatusMenu/StatusMenuClass.h"

#include "screens/StatusMenu/HeldItems.h"
#include "screens/StatusMenu/MenuPages.h"
#include "stage/Stage.h"

namespace rudi {

StatusMenuClass::StatusMenuClass(Stage& stage)
    : view(stage.createContainer()),
      menu_(std::make_unique<MenuContext>(MenuContext{stage, view, *this, ClickSound(stage.mixer)})) {}

// Defined here, where `MenuContext` is complete, as `unique_ptr` needs in order to delete it.
StatusMenuClass::~StatusMenuClass() = default;

void StatusMenuClass::StatusMenuGo() {
    visit_ = visit();
}

void StatusMenuClass::StatusMenuItemListSetter() {
    menu_->questItemMCList = questItemIcons(questItemList);
    menu_->keyMCList = keyIcons(keyArray);
}

Sequence StatusMenuClass::visit() {
    for (;;) {
        // Null again each round, so an old choice cannot reopen a member's page.
        CharacterClass* currentMenuCharacter = nullptr;
        co_await mainPage(*menu_, currentMenuCharacter);
        if (!currentMenuCharacter) co_return;
        co_await characterPage(*menu_, *currentMenuCharacter);
    }
}

}  // namespace rudi

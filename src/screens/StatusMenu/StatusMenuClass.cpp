#include "screens/StatusMenu/StatusMenuClass.h"

#include "stage/Stage.h"

namespace rudi {

struct StatusMenuClass::Pages {};

StatusMenuClass::StatusMenuClass(Stage& stage) : view(stage.createContainer()) {}
StatusMenuClass::~StatusMenuClass() = default;
void StatusMenuClass::StatusMenuGo() {
    statusMenuEnd = true;
}
void StatusMenuClass::StatusMenuItemListSetter() {}

}  // namespace rudi

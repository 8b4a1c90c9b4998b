#include "screens/Blacksmith/BlacksmithClass.h"

#include "stage/Stage.h"

namespace rudi {

class BlacksmithClass::Forge {};

BlacksmithClass::BlacksmithClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}
BlacksmithClass::~BlacksmithClass() = default;
void BlacksmithClass::BlacksmithGo() {
    blacksmithStatus = BlacksmithStatus::blacksmithDone;
}
std::vector<std::string> BlacksmithClass::takeReadyTokens() {
    return {};
}

}  // namespace rudi

#include "screens/Combat/CombatClass.h"

#include "stage/Stage.h"

namespace rudi {

namespace combat {
class BattleSounds {};
struct BattleState {};
}  // namespace combat

CombatClass::CombatClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}

CombatClass::~CombatClass() = default;

void CombatClass::CombatGo() {
    combatClassStatus = CombatStatus::none;
}

void CombatClass::UpdateMusicVolume() {}

}  // namespace rudi

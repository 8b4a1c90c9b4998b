#pragma once

#include "screens/GameMap/PushIcon.h"

// What the player does on the field by choice: all that the push icon offers, and the status button.

namespace rudi {

class Field;

/// The foremost of the things that the walker could act on where it stands.
PushTarget touchedPushTarget(Field& field);

/// Acts on what the push icon offers.
void handleMapClicksHandler(Field& field);

void goToStatusMenuHandler(Field& field);

}  // namespace rudi

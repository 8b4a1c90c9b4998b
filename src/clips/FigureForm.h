#pragma once

#include "stage/Json.h"

namespace rudi {

class ClipLibrary;

/// The form "figure": named parts on a rig. A class of the battle tables gets its row's timeline; any other gets a
/// label for each of its motions. docs/art.md tells both forms.
Json figureForm(const Json& description, ClipLibrary& library);

/// The form "portrait": a figure's head and shoulders on a panel.
Json portraitForm(const Json& description, ClipLibrary& library);

}  // namespace rudi

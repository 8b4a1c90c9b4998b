#pragma once

namespace rudi {

class Field;

/// Opens the floor last loaded and, from the next frame on, lets the walker walk it and meet what is there.
void beginVisit(Field& field);

}  // namespace rudi

#include "clips/Forms.h"

#include "stage/ClipLibrary.h"

namespace rudi {

void addForms([[maybe_unused]] ClipLibrary& library) {}

}  // namespace rudi

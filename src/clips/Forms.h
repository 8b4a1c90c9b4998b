#pragma once

namespace rudi {

class ClipLibrary;

/// Teaches a library the short forms in which figures, floors and scenes are written.
void addForms(ClipLibrary& library);

}  // namespace rudi

/*
 * Registers four expanding functions with a clip library, each under the name of its form: figure,
 * portrait, scene and floor.
 */
#include "clips/Forms.h"

#include <nlohmann/json.hpp>

#include "clips/FigureForm.h"
#include "clips/Floor/FloorForm.h"
#include "clips/SceneForm.h"
#include "stage/ClipLibrary.h"

namespace rudi {

void addForms(ClipLibrary& library) {
    library.addForm("figure", figureForm);
    library.addForm("portrait", portraitForm);
    library.addForm("scene", sceneForm);
    library.addForm("floor", expandFloor);
}

}  // namespace rudi

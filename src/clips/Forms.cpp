#include "clips/Forms.h"

#include <nlohmann/json.hpp>

#include "clips/FigureForm.h"
#include "stage/ClipLibrary.h"

namespace rudi {

void addForms(ClipLibrary& library) {
    library.addForm("figure", figureForm);
    library.addForm("portrait", portraitForm);
}

}  // namespace rudi

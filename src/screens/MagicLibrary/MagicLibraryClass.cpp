#include "screens/MagicLibrary/MagicLibraryClass.h"

#include "stage/Stage.h"

namespace rudi {

MagicLibraryClass::MagicLibraryClass(Stage& stage) : view(stage.createContainer()) {}
void MagicLibraryClass::MagicLibraryGo() {
    magicLibraryStatus = MagicLibraryStatus::done;
}

}  // namespace rudi

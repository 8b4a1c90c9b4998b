/*
 * Asks SDL for the program's folders; from `/usr/bin/`, the assets resolve to
 * `/usr/share/rudiredazu/assets`.
 */
#include "platform/Folders.h"

#include <SDL.h>

#include "platform/Owned.h"

namespace rudi {
namespace {

std::filesystem::path taken(char* text) {
    const Owned<char, SDL_free> owned(text);
    // The path copies the text before `owned` frees it; null becomes an empty path.
    return owned ? owned.get() : "";
}

}  // namespace

std::filesystem::path assetsFolder() {
    return (taken(SDL_GetBasePath()) / "../share/rudiredazu/assets").lexically_normal();
}

std::filesystem::path savesFolder() {
    return taken(SDL_GetPrefPath(nullptr, "Rudiredazu"));
}

}  // namespace rudi

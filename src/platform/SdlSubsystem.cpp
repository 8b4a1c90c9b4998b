/*
 * Starts one part of SDL and stops it again only if the start succeeded.
 */
#include "platform/SdlSubsystem.h"

#include <SDL.h>

namespace rudi {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace rudi

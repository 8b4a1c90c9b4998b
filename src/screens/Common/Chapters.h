#pragma once

namespace rudi {

/// All seven heroes are together for good from here on: the escape from the sewers leads into this chapter, and from
/// then on the world map lets the player choose who fights.
inline constexpr unsigned kPartySelectChapter = 18;

}  // namespace rudi

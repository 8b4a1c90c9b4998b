#pragma once

#include "screens/GameMap/Script.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"

namespace rudi {

enum class BoxPlace { top, bottom };

/// The format of a line in the dialogue box: three lines, centred in the box, which ends above the walker's head.
inline constexpr TextFormat kTalkFormat{.size = 16, .width = 310, .height = 70, .valign = Align::centre};

/// The instance name of the talk on top of the view, by which the field knows that someone talks.
inline constexpr std::string_view kTalkName = "talk";

/// Shows `talk` on top of `view`, one line for each tap on the next button.
Sequence StorySegment(Stage& stage, Clip& view, const Talk& talk, BoxPlace place = BoxPlace::top);
/// The talk as it may stand, its box with the portrait of each speaker beside it, not yet shown: for making ready
/// before it begins.
ClipPtr talkAhead(Stage& stage, const Talk& talk, BoxPlace place);

}  // namespace rudi

#pragma once

#include <string>

#include "screens/Cutscene/CutsceneTable.h"
#include "stage/Clip.h"
#include "stage/Sequence.h"
#include "stage/SoundChannel.h"

namespace rudi {

/// Shows a cutscene, one shot for each tap. What it changes in the story is the hub's business.
class CutsceneClass {
public:
    explicit CutsceneClass(Stage& stage);

    const ClipPtr view;

    // Written by the hub.
    std::string cutsceneID;
    bool quickMode = false;

    bool cutsceneOver = false;

    // Set when a cutscene starts, so skipping changes nothing. Those that its type does not use keep their values.
    CutsceneType cutsceneType = CutsceneType::gameMap;
    std::string cutsceneName;
    unsigned cutsceneChapter = 0;
    unsigned cutsceneFightID = 0;
    std::string cutsceneBossName;

    /// An id without a cutscene is over at once, with no name, and leads back to the field.
    void CutsceneGo();

private:
    void RunCutscene(std::string_view className);
    void moveTheCutsceneForward();
    void skipTheCutscene();
    void end();

    Stage& stage_;
    const ClipPtr nextButton_;
    const ClipPtr skipButton_;
    ClipPtr currentCutscene_;
    SoundChannel clicks_;
    Scope listeners_;
};

}  // namespace rudi

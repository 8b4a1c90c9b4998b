#pragma once

namespace rudi {

/// The battle commands and the world map's secret places that a step of the story opens, for good: nothing closes them.
struct StoryFlags {
    bool magicActive = false;
    bool skillsActive = false;
    bool chargeActive = false;
    bool octowhaleUnlock = false;
    bool superGrottoUnlock = false;

    /// In the game's progress or the field's copy of it, which name them alike.
    template <class Progress>
    void openIn(Progress& progress) const {
        progress.magicActive = progress.magicActive || magicActive;
        progress.skillsActive = progress.skillsActive || skillsActive;
        progress.chargeActive = progress.chargeActive || chargeActive;
        progress.octowhaleUnlock = progress.octowhaleUnlock || octowhaleUnlock;
        progress.superGrottoUnlock = progress.superGrottoUnlock || superGrottoUnlock;
    }
};

}  // namespace rudi

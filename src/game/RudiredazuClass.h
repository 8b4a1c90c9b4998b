#pragma once

#include "stage/Stage.h"

namespace rudi {

/// The game: owns the records, the state and the screens for the whole run.
class RudiredazuClass {
public:
    explicit RudiredazuClass(Stage& stage) : view(stage.createContainer()) {}

    /// 0 mutes the title, the field and the battle; 1 restores them.
    void audioMasterControl(unsigned) {}

    const ClipPtr view;
};

}  // namespace rudi

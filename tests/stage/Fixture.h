#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "harness/Harness.h"
#include "stage/ClipLibrary.h"

namespace rudi {

class StageTest : public testing::Test, protected Harness {
protected:
    /// A clip written in place, on top of `parent` or the stage.
    ClipPtr make(const char* description, const ClipPtr& parent = nullptr) {
        ClipPtr clip = stage.create(stage.library.compile(Json::parse(description)));
        (parent ? parent : stage.root())->addChild(clip);
        return clip;
    }

    Callback note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    std::vector<std::string> log;
};

}  // namespace rudi

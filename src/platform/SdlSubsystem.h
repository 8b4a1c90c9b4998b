#pragma once

#include <cstdint>

namespace rudi {

/// Keeps a part of SDL running. The last to go shuts SDL down.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool started() const { return started_; }

private:
    std::uint32_t flag_;
    bool started_;
};

}  // namespace rudi

#pragma once

#include <sys/types.h>

namespace rudi::bench {

/// Keeps cores busy while the bench measures, as other programs on a shared machine would, so that a busy machine's
/// figures can be measured again. The spinning threads run in a process of their own, so that the processor time they
/// take is not counted as the game's, and they stop when this goes, or when the bench dies.
class BusyCores {
public:
    /// Must be made before the bench starts threads of its own; `cores` may be 0.
    explicit BusyCores(int cores);
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    pid_t spinner_ = 0;
};

}  // namespace rudi::bench

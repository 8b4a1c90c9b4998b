#include "bench/Busy.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rudi::bench {
namespace {

/// Work of its own for one core: scrambling a buffer of a quarter of a megabyte, so that it takes a share of the
/// caches as a compiler or another game would, and not only the arithmetic units.
[[noreturn]] void spin() {
    std::vector<std::uint64_t> buffer(32 * 1024, 1);
    std::uint64_t state = 88172645463325252ULL;
    for (std::size_t i = 0;; i = (i + 1) % buffer.size()) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        buffer[state % buffer.size()] += state ^ buffer[i];
    }
}

}  // namespace

BusyCores::BusyCores(int cores) {
    if (cores <= 0) return;
    const pid_t parent = getpid();
    spinner_ = fork();
    if (spinner_ < 0) throw std::runtime_error("cannot start the threads that keep the cores busy");
    if (spinner_ > 0) return;
    // The spinner goes with the bench, however the bench ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);
    std::vector<std::thread> threads;
    for (int i = 1; i < cores; ++i) threads.emplace_back(spin);
    spin();
}

BusyCores::~BusyCores() {
    if (spinner_ <= 0) return;
    kill(spinner_, SIGKILL);
    waitpid(spinner_, nullptr, 0);
}

}  // namespace rudi::bench

#pragma once

#include <cstdint>

namespace rudi {

/// The game's one source of chance.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform from 0 up to, but not including, 1.
    virtual double next() = 0;

    /// A uniform whole number from 0 to `count` - 1, made of one draw.
    int below(int count) { return static_cast<int>(next() * count); }
};

/// Gives the same numbers for the same seed on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    double next() override {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace rudi

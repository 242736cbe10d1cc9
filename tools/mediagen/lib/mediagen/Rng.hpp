#pragma once
// Deterministic random numbers from a seed string: the same room id always paints the same
// scene and the same sound id always plays the same cue, on every run.
#include <cstdint>
#include <string_view>

namespace vel::mediagen {

// 64-bit FNV-1a of the bytes.
std::uint64_t hashSeed(std::string_view seed);

class Rng {
public:
    explicit Rng(std::string_view seed) : Rng(hashSeed(seed)) {}
    explicit Rng(std::uint64_t state) : state_(state) {}

    std::uint64_t next();                 // splitmix64
    float uniform();                      // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n);                     // [0, n); 0 when n <= 0
    bool chance(float p) { return uniform() < p; }
    // An independent stream derived from this one's current state and a salt.
    Rng fork(std::string_view salt) const;

private:
    std::uint64_t state_;
};

}  // namespace vel::mediagen

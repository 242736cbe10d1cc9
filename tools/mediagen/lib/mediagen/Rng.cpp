/*
 * Hashes a seed string into a 64-bit state; each draw advances that state by a fixed step and
 * scrambles it, so results depend only on the seed and the order of draws.
 */
#include "mediagen/Rng.hpp"

namespace vel::mediagen {

std::uint64_t hashSeed(std::string_view seed) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : seed) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and cannot round
// up to 1.
float Rng::uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

int Rng::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

Rng Rng::fork(std::string_view salt) const { return Rng(state_ ^ (hashSeed(salt) * 0x9e3779b97f4a7c15ull)); }

}  // namespace vel::mediagen

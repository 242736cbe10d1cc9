// vellorin-mediagen: writes the placeholder media tree the game reads.
#include <chrono>
#include <cstdio>
#include <string>

#include "Generator.hpp"

// Turns the command line into generator options, runs one generation and reports how it went. Bad
// or missing arguments end the run with status 2 before anything is generated. Afterwards the
// status is 1 if the result lists failures, which go to stderr, and 0 otherwise.
int main(int argc, char** argv) {
    vellorin::media::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value counts only if another argument follows, so a trailing
        // --out falls through to the usage text.
        if (a == "--out" && i + 1 < argc) o.out = argv[++i];
        else if (a == "--force") o.force = true;
        else if (a == "--threads" && i + 1 < argc) o.threads = static_cast<unsigned>(std::stoul(argv[++i]));
        else {
            std::fprintf(stderr, "usage: vellorin-mediagen --out DIR [--force] [--threads N]\n");
            return 2;
        }
    }
    if (o.out.empty()) {
        std::fprintf(stderr, "usage: vellorin-mediagen --out DIR [--force] [--threads N]\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = vellorin::media::generate(o);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r.upToDate) {
        std::printf("media in %s are up to date\n", o.out.string().c_str());
        return 0;
    }
    for (const auto& f : r.failures) std::fprintf(stderr, "could not make %s\n", f.c_str());
    std::printf("made %d pictures, %d sheets, %d sounds and %d other files in %.1f s\n", r.pictures, r.sheets,
                r.sounds, r.other, s);
    return r.failures.empty() ? 0 : 1;
}

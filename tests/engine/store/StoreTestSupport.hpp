/*
 * Gives tests a scratch folder, whole-file text access and a recursive comparison of two value
 * trees. The file helpers use binary mode, so bytes pass through without newline translation. The
 * comparison goes depth first and stops at the first difference, which it reports with the path
 * leading to it.
 */
#pragma once
// Helpers shared by the store tests: a fresh folder per test and an exact Value comparison.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/store/Value.hpp"
#include "support/ScratchFolder.hpp"

namespace vel::test {

// A new empty folder under the system temp folder, removed with everything in it.
class TempDir : public vellorin::testing::ScratchFolder {
public:
    TempDir() : ScratchFolder("store") {}
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces existing contents; the temporary stream closes at the end of the statement, so the text
// is handed over before returning. A failed open is silent.
inline void writeText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Same shape and contents, numbers bit for bit (so -0.0 differs from 0.0 and NaN equals NaN).
inline ::testing::AssertionResult sameValue(const Value& a, const Value& b, const std::string& where = "value") {
    // Settled first, so each case below can use its own accessor on both values.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << where << ": types differ";
    switch (a.type()) {
        case Value::Type::Null: break;
        case Value::Type::Bool:
            if (a.asBool() != b.asBool()) return ::testing::AssertionFailure() << where << ": bools differ";
            break;
        case Value::Type::Number:
            // NaNs with different payload bits count as different, though both may print as nan.
            if (std::bit_cast<std::uint64_t>(a.asNumber()) != std::bit_cast<std::uint64_t>(b.asNumber()))
                return ::testing::AssertionFailure() << where << ": " << a.asNumber() << " vs " << b.asNumber();
            break;
        case Value::Type::String:
            if (a.asString() != b.asString())
                return ::testing::AssertionFailure() << where << ": \"" << a.asString() << "\" vs \"" << b.asString() << '"';
            break;
        case Value::Type::List:
            if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": list sizes differ";
            // The path grows with depth: a mismatch may be reported at value[2].name.
            for (std::size_t i = 0; i < a.size(); ++i)
                if (auto r = sameValue(a.at(i), b.at(i), where + "[" + std::to_string(i) + "]"); !r) return r;
            break;
        case Value::Type::Map: {
            const MapPtr ma = a.map(), mb = b.map();
            if (ma->size() != mb->size()) return ::testing::AssertionFailure() << where << ": map sizes differ";
            for (const auto& [k, v] : *ma) {
                // With equal sizes, finding each key of a in b proves the key sets equal, so b
                // needs no pass of its own.
                if (!mb->contains(k)) return ::testing::AssertionFailure() << where << ": key " << k << " missing";
                if (auto r = sameValue(v, mb->at(k), where + "." + k); !r) return r;
            }
            break;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vel::test

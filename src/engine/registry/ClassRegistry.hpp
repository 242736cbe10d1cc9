/*
 * Keeps one table for each combination of Base and Args, filled through add and read by the rest.
 */
#pragma once
// Builds objects from their class names: a table from name to factory, one registration per class.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vel {

template <class Base, class... Args>
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>(Args...)>;

    // Built on first use, so registering from a static initialiser works whatever the order of
    // initialisation.
    static ClassRegistry& instance() {
        static ClassRegistry r;
        return r;
    }
    // The first registration of a name wins: a second is ignored and returns false.
    bool add(std::string name, Factory f) { return table_.emplace(std::move(name), std::move(f)).second; }
    bool has(const std::string& name) const { return table_.count(name) != 0; }
    std::shared_ptr<Base> create(const std::string& name, Args... args) const {
        auto it = table_.find(name);
        // An unknown name gives null, which the caller must check.
        return it == table_.end() ? nullptr : it->second(args...);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [k, v] : table_) out.push_back(k);
        return out;
    }

private:
    std::map<std::string, Factory> table_;
};

}  // namespace vel

/*
 * Sets environment variables for the object's lifetime. For each name it keeps the value from
 * before its first set, and the destructor puts back every old value or unsets names that had
 * none. Copying is deleted, so the restore runs exactly once.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace mirenza {

// Sets environment variables for as long as it lives, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    void set(const std::string& name, const std::string& value) {
        // Only the first set of a name saves its old value, so setting the same name twice never
        // records the test's own value as the original.
        if (saved_.count(name) == 0) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace mirenza

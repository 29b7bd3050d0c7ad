#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small values that survive a restart. They reach the file on `save`, in the background and on quitting.
class Preferences {
public:
    Preferences();

    float get_float(const std::string& key, float fallback) const;
    std::string get_text(const std::string& key, const std::string& fallback = "") const;
    void set(const std::string& key, std::variant<float, std::string> value);
    bool has(const std::string& key) const { return _values.contains(key); }

    /// A failure is told to the user, and the next call tries again. A file that could not be read is never
    /// written over: the values set in this run are lost.
    void save();

private:
    std::map<std::string, std::variant<float, std::string>> _values;
    bool _changed = false;
    bool _unread = false;
};

Preferences& preferences();

}  // namespace engine

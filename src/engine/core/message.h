#pragma once

#include <string_view>

namespace engine {

/// The name of a message. A receiver declares each of its messages once, as a constant beside the handler,
/// and senders name that constant, so that a misspelt or renamed message fails to build. The name is what
/// travels, so a message from outside the program (Java's callbacks) reaches the same handler.
class Message {
public:
    /// Only from a literal, so that the name outlives every copy.
    consteval explicit Message(const char* name) : _name(name) {}

    constexpr std::string_view name() const { return _name; }

private:
    std::string_view _name;
};

}  // namespace engine

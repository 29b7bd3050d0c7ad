#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// Calls to the phone's Android libraries, and their answers.
namespace engine::java {

/// Bytes travel as a text, and a Java object as the name of its class.
using Value = std::variant<std::monostate, bool, int, double, std::string>;
using Arguments = std::vector<Value>;

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Calls a method or reads a static field. Throws `Error` when there is none, as in the editor.
Value call(const std::string& class_name, const std::string& method, const Arguments& arguments = {});

/// The class of the engine's Android player, and what its static field "currentActivity" holds.
inline constexpr const char* player_class = "org.tideside.engine.Player";
inline constexpr const char* activity_class = "org.tideside.engine.PlayerActivity";
Value current_activity();

// The Android side:

void define(const std::string& class_name, const std::string& method,
            std::function<Value(const Arguments&)> body);

/// Sends a message with one text to the active object of that name, on the next frame.
void post(std::string object_name, std::string message, std::string text);
void deliver_messages();

}  // namespace engine::java

/*
 * Stands in for the Java side with a table of functions, found by class and method name, and a
 * queue of messages for scene objects. `define` fills the table and `call` looks in it; `post`
 * fills the queue and `deliver_messages` empties it. Both are kept per run.
 */
#include "engine/services/java.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/core/scene.h"
#include "engine/services/device.h"

namespace engine::java {
namespace {

struct Bridge {
    struct Message {
        std::string object, name, text;
    };
    std::map<std::string, std::function<Value(const Arguments&)>> methods{
        {std::string(player_class) + ".currentActivity", [](const Arguments&) { return activity_class; }}};
    std::vector<Message> messages;
};

}  // namespace

Value call(const std::string& class_name, const std::string& method, const Arguments& arguments) {
    const auto& methods = per_run<Bridge>().methods;
    const std::string name = class_name + "." + method;
    const auto found = methods.find(name);
    // In the editor even a defined method is refused.
    if (is_editor() || found == methods.end()) throw Error("there is no Java method " + name);
    return found->second(arguments);
}

Value current_activity() {
    return call(player_class, "currentActivity");
}

void define(const std::string& class_name, const std::string& method,
            std::function<Value(const Arguments&)> body) {
    per_run<Bridge>().methods[class_name + "." + method] = std::move(body);
}

void post(std::string object_name, std::string message, std::string text) {
    per_run<Bridge>().messages.push_back({std::move(object_name), std::move(message), std::move(text)});
}

void deliver_messages() {
    // The queue is emptied before delivery, so a message posted by a receiver waits for the next
    // call. One whose object is not found is dropped.
    for (const auto& message : std::exchange(per_run<Bridge>().messages, {})) {
        if (const auto object = find_by_name(message.object))
            object->send_by_name(message.name, message.text);
    }
}

}  // namespace engine::java

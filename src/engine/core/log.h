#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

namespace log {

enum class Kind { info, warning, error, exception };

/// The debug log goes to standard error and to its listeners, unless it is switched off.
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void set_enabled(bool enabled);
void listen(Ref<Tracked> owner, std::function<void(std::string_view text, Kind kind)> listener);

/// One line on standard error that the user must see even with the log off: a save that failed, say.
void tell_user(std::string_view text);

}  // namespace log

/// Records a defect of the game itself, such as a missing picture. A healthy game has none; bad input from
/// outside that was handled is not one.
void fault(std::string text);

/// The faults since the last call, each once.
std::vector<std::string> take_faults();

/// An error that ends the application with its message, where any other is caught at the frame.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {
void caught(const std::exception& error);
}

/// Runs a handler so that its failure is a fault and the frame goes on.
template <class Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        detail::caught(error);
    }
}

/// A type's name with its namespaces, as it is written in the code.
std::string type_name(const std::type_info& type);

}  // namespace engine

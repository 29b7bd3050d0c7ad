#pragma once

#include <memory>

namespace engine {

namespace detail {
/// Has `clear` called when the current run ends, before those that were registered earlier.
void at_end_of_run(void (*clear)());
}  // namespace detail

/// The run's one `T`, made on first use. This is where static state lives, so that a test can start the game,
/// quit it and start it afresh in one process.
template <class T>
T& per_run() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        detail::at_end_of_run([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace engine

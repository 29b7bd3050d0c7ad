/*
 * Writes log lines to standard error and to listeners, and collects faults for whoever takes them.
 * Both share one journal per run. The enabled switch silences log lines for standard error and
 * listeners alike, but faults are still printed and kept.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Journal {
    struct Listener {
        Ref<Tracked> owner;
        std::function<void(std::string_view, log::Kind)> call;
    };
    bool enabled = true;
    std::vector<Listener> listeners;
    std::vector<std::string> faults;
};

/// In a window nobody collects the faults.
constexpr size_t most_faults_kept = 200;

void write(std::string_view text, log::Kind kind) {
    auto& journal = per_run<Journal>();
    if (!journal.enabled) return;
    log::tell_user(text);
    // Listeners are never removed by hand; one is dropped at the first write after its owner has
    // gone.
    std::erase_if(journal.listeners, [](const auto& listener) { return !listener.owner; });
    // The loop runs over a copy, since a listener may itself call `listen`, and the growing vector
    // would invalidate the iteration.
    for (const auto& listener : std::vector(journal.listeners)) listener.call(text, kind);
}

}  // namespace

void log::info(std::string_view text) {
    write(text, Kind::info);
}

void log::warning(std::string_view text) {
    write(text, Kind::warning);
}

void log::error(std::string_view text) {
    write(text, Kind::error);
}

void log::set_enabled(bool enabled) {
    per_run<Journal>().enabled = enabled;
}

void log::listen(Ref<Tracked> owner, std::function<void(std::string_view, Kind)> listener) {
    per_run<Journal>().listeners.push_back({std::move(owner), std::move(listener)});
}

void log::tell_user(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void fault(std::string text) {
    auto& faults = per_run<Journal>().faults;
    // A fault that comes back in every frame is printed and kept once, until take_faults empties
    // the list. After 200 different ones, further faults are dropped without being printed.
    if (faults.size() >= most_faults_kept || std::ranges::find(faults, text) != faults.end()) return;
    log::tell_user("fault: " + text);
    faults.push_back(std::move(text));
}

std::vector<std::string> take_faults() {
    return std::exchange(per_run<Journal>().faults, {});
}

void detail::caught(const std::exception& error) {
    write(error.what(), log::Kind::exception);
    // The fault is recorded as well because the log line above is lost when logging is off.
    fault(std::string("error in a handler: ") + error.what());
}

void detail::throw_empty_handle(const std::type_info& type) {
    throw std::logic_error("followed an empty handle to " + type_name(type));
}

std::string type_name(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it must be released with `free`. On failure
    // the pointer is null and the raw name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine

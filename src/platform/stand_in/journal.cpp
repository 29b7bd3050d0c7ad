#include "platform/stand_in/journal.h"

#include <set>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/files.h"
#include "engine/time/clock.h"
#include "platform/shared/system.h"

namespace platform::stand_in {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct ToJson {
    Json operator()(std::monostate /*nothing*/) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

void write_journal(const std::string& file_name, const std::string& call,
                   const engine::java::Arguments& arguments) {
    Json entry{{"time", engine::now().utc_milliseconds}, {"call", call}, {"arguments", Json::array()}};
    for (const auto& argument : arguments) entry["arguments"].push_back(std::visit(ToJson(), argument));
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const fs::path file = engine::data_folder() / file_name;
    std::error_code unknown;
    const uintmax_t size = fs::file_size(file, unknown);
    if (!unknown && size + line.size() > journal_limit)
        fs::rename(file, fs::path(file).concat(".old"), unknown);
    try {
        engine::require_data_folder(file);
        // Read by nobody but the player: it names the account.
        const Descriptor descriptor = open_file(file, O_WRONLY | O_APPEND | O_CREAT);
        require_regular_file(descriptor, file);
        if (write(descriptor.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            engine::log::warning("cannot write " + file.string());
        }
    } catch (const std::system_error& refusal) {
        // Once, since it is tried at every call.
        if (engine::per_run<std::set<fs::path>>().insert(file).second) engine::log::tell_user(refusal.what());
    }
}

void define_journaled(const std::string& file_name, const std::string& class_name,
                      const std::string& method) {
    engine::java::define(class_name, method, [=](const engine::java::Arguments& arguments) {
        write_journal(file_name, method, arguments);
        return engine::java::Value();
    });
}

}  // namespace platform::stand_in

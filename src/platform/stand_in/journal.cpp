#include "platform/stand_in/journal.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/time/clock.h"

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
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (!error && size + line.size() > journal_limit) fs::rename(file, fs::path(file).concat(".old"), error);
    // Read by nobody but the player: it names the account.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const bool written =
        descriptor >= 0 && write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (descriptor >= 0) close(descriptor);
    if (!written) engine::log::warning("cannot write " + file.string());
}

void define_journaled(const std::string& file_name, const std::string& class_name,
                      const std::string& method) {
    engine::java::define(class_name, method, [=](const engine::java::Arguments& arguments) {
        write_journal(file_name, method, arguments);
        return engine::java::Value();
    });
}

}  // namespace platform::stand_in

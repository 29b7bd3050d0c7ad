#include "platform/stand_in/developer_server.h"

#include <nlohmann/json.hpp>

#include "engine/draw/sprite.h"
#include "engine/services/files.h"

namespace platform::stand_in {

engine::HttpResponse answer_as_developer_server(const engine::HttpRequest& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    const auto files = nlohmann::json::parse(engine::read_resource("DeveloperServer.json").value_or("{}"));
    const auto file = files.find(path.substr(path.rfind('/') + 1));
    if (file == files.end()) return {.status = 404};

    if (file->is_string()) {
        const engine::Sprite picture = engine::sprite(file->get<std::string>());
        if (!picture) return {.status = 404};
        return {.body = engine::encode_sprite(*picture, engine::PictureFormat::png)};
    }
    engine::HttpResponse reply;
    for (const auto& line : *file) reply.body += line.get<std::string>() + "\n";
    return reply;
}

}  // namespace platform::stand_in

/*
 * Answers two kinds of request, told apart by the URL alone: the promotion picture, and the ad
 * configuration with its list. The picture's address in the list is built from the request's own
 * URL, so fetching it leads back here.
 */
#include "platform/stand_in/ad_server.h"

#include <nlohmann/json.hpp>

#include "engine/services/device.h"
#include "engine/services/files.h"

namespace platform::stand_in {

engine::HttpResponse answer_as_ad_server(const engine::HttpRequest& request) {
    const std::string picture_path = "/pictures/cruise.png";
    const std::string& url = request.url;
    if (url.ends_with(picture_path)) {
        const auto picture = engine::read_resource("Sprite/Promotion.0.png");
        return {.status = picture ? 200 : 404, .body = picture.value_or("")};
    }

    const size_t base_end = url.find("/ads/?");
    // What precedes this marker is the server's base address, to which the picture's path is
    // appended below.
    if (base_end == std::string::npos) return {.status = 404};
    nlohmann::json answer{{"Items", nlohmann::json::array()},
                          {"Layout", "layout_normal"},
                          {"cfg_show_rate", "5"},
                          {"inst_interval", "180"},
                          {"fcm", true}};
    // Without this parameter the configuration still goes out, with an empty list.
    if (url.find("&v=2", base_end) != std::string::npos) {
        answer["Items"].push_back(
            {{"Link", engine::setting("games_page")}, {"Image", url.substr(0, base_end) + picture_path}});
    }
    return {.body = answer.dump()};
}

}  // namespace platform::stand_in

/*
 * Turns the ad server's reply into a list of items, from JSON through the shared deserializer or
 * from HTML by plain searches for fixed marks.
 */
#include "publisher/webview/lomex_ad_msg_parser.h"

#include <optional>

#include "engine/services/device.h"
#include "publisher/core/framework_utils.h"

namespace publisher {
namespace {

/// What stands between the first `open` and the next `close`. Takes all up to there off the text.
std::optional<std::string_view> take_between(std::string_view& text, std::string_view open,
                                             std::string_view close) {
    const size_t opening = text.find(open);
    if (opening == std::string_view::npos) return std::nullopt;
    const size_t begin = opening + open.size();
    const size_t end = text.find(close, begin);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view found = text.substr(begin, end - begin);
    // The closing mark itself stays in the text. ParseHtml relies on it: the ">" that ends a
    // link's attributes is also where the search for its content begins.
    text.remove_prefix(end);
    return found;
}

}  // namespace

WebAdInfo LomexAdMsgParser::ParseJson(std::string_view text) {
    return text.starts_with('{') ? FrameworkUtils::JsonDeserialize<WebAdInfo>(text).value() : WebAdInfo();
}

WebAdInfo LomexAdMsgParser::ParseHtml(std::string text) {
    // The text is taken by value because it is changed here, and the views below point into it
    // until the items copy what they need.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    WebAdInfo info;
    std::string_view rest = text;
    // From `<a href="u"><img src="/p.png"></a>` the attributes are `href="u"` and the content is
    // `<img src="/p.png">`, which gives the link `u` and the site's address followed by `/p.png`.
    while (auto attributes = take_between(rest, "<a ", ">")) {
        auto content = take_between(rest, ">", "</a>");
        if (!content) break;
        const auto link = take_between(*attributes, "href=\"", "\"");
        const auto image = take_between(*content, "src=\"", "\">");
        if (link && image)
            info.Items.push_back(
                {std::string(*link), engine::setting("publisher_site") + std::string(*image)});
    }
    return info;
}

}  // namespace publisher

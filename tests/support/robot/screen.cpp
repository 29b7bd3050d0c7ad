/*
 * Turns a look into things that can be found, numbers and list cells, matching by the end of a
 * path so that callers need not know the whole of it.
 */
#include "support/robot/screen.h"

#include <fmt/format.h>

namespace support::robot {

using platform::Look;
using platform::Seen;

// The pointer leads into `things`, so the look must be kept for as long as it is used.
const Seen* find(const std::vector<Seen>& things, std::string_view name) {
    const auto found =
        std::ranges::find_if(things, [&](const Seen& seen) { return path_ends_with(seen.path, name); });
    return found != things.end() ? &*found : nullptr;
}

// Nothing when the prefix is absent. When it is there but no number follows, `stoi` throws.
std::optional<int> number_after(const std::string& path, std::string_view prefix) {
    const size_t at = path.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    return std::stoi(path.substr(at + prefix.size()));
}

int read_amount(const Look& look, std::string_view name) {
    constexpr const char* digits = "0123456789";
    const Seen* seen = find(look.texts, name);
    std::string text = seen != nullptr ? seen->content : "";
    std::erase(text, ',');
    const size_t last = text.find_last_of(digits);
    if (last == std::string::npos) throw std::runtime_error(fmt::format("{} shows no amount", name));
    // Goes back from the last digit to the character before its run. If the text is all digits,
    // `npos` + 1 wraps to 0 and the whole text is taken.
    return std::stoi(text.substr(text.find_last_not_of(digits, last) + 1));
}

void scroll_until(TestGame& game, const std::function<bool(const Look&)>& done) {
    constexpr int most_drags = 12;
    constexpr double settling_seconds = 0.4;
    for (int drags = 0; drags <= most_drags; ++drags) {
        const Look look = game.look();
        if (done(look)) return;
        const Seen* list = find(look.controls, "ScrollView");
        if (list == nullptr) break;
        // A third of the height to each side of the centre makes a drag of two thirds, so a row
        // cut off at the edge is seen whole next time.
        const engine::Vec2 reach{0, list->size.y / 3};
        game.drag(list->centre + reach, list->centre - reach);
        game.wait(settling_seconds);
    }
    game.give_up("the list does not hold what the robot looks for");
}

// "List/Page_3/Price" gives "List/Page_3", and a path that ends at the cell is returned whole.
std::string cell_of(const Seen& thing) {
    const size_t cell = thing.path.rfind("/Page_");
    return cell == std::string::npos ? "" : thing.path.substr(0, thing.path.find('/', cell + 1));
}

}  // namespace support::robot

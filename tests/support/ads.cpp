/*
 * Recognises ads by the sprites on the screen, leaves them through their own buttons, and reads
 * back what the analytics journal recorded. The leaving helpers act through TestGame, so a button
 * that never appears ends in a thrown screen report.
 */
#include "support/ads.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/stand_in/analytics.h"
#include "publisher/ads/nimbra_ad_mgr.h"

namespace support {
namespace {

// The wait covers a button that shows up only after a delay, and the extra frame lets the game run
// on after the tap before the caller looks.
void leave_ad_by(TestGame& game, std::string_view button) {
    game.wait_for_control(button);
    game.tap(button);
    game.driver().frames(1);
}

}  // namespace

bool shows_video_ad(const TestGame& game) {
    return game.shows_sprite("House_Ads/Night");
}

bool shows_interstitial_ad(const TestGame& game) {
    return game.shows_sprite("House_Ads/Tea");
}

bool shows_banner_ad(const TestGame& game) {
    return game.shows_sprite("House_Banner/Post");
}

void close_ad(TestGame& game) {
    leave_ad_by(game, "Btn_Ad_Close");
}

void watch_ad(TestGame& game) {
    leave_ad_by(game, "Video_Ad/Btn_Ad_Back");
}

const SoldOut& sell_out_videos() {
    auto& plugins = publisher::NimbraAdMgr::Instance();
    // The present reward plugin is taken off before its replacement joins the same object.
    plugins.GetRewardPlugin().remove();
    return plugins.object().add<SoldOut>();
}

std::vector<std::string> analytics_calls(const TestGame& game) {
    using platform::stand_in::analytics_journal;
    std::vector<std::string> calls;
    // A missing journal counts as no calls, because TemporaryFolder::read would throw.
    std::istringstream lines(game.folder.has(analytics_journal) ? game.folder.read(analytics_journal) : "");
    for (std::string line; std::getline(lines, line);) {
        // Each line is a JSON value of its own, so a broken or blank line throws here.
        const auto entry = nlohmann::json::parse(line);
        calls.push_back(entry.at("call").get<std::string>() + " " + entry.at("arguments").dump());
    }
    return calls;
}

}  // namespace support

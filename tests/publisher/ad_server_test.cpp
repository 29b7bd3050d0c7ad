/*
 * Runs the game's ad requests against a loopback server and checks what comes back as
 * configuration, text or picture. A test sets the reply, starts the game, asks through LomexAdAdc
 * and collects the outcome with take_answers; success and failure both end up in the same list of
 * strings. The game sends a configuration request of its own when it starts, so the tests that
 * look at the server's requests have to allow for it.
 */
#include "platform/stand_in/ad_server.h"

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "publisher/ads/game_ad_manager.h"
#include "publisher/ads/lomex_ad_adc.h"
#include "publisher/core/framework_utils.h"
#include "publisher/core/x_player_prefs.h"
#include "support/game.h"
#include "support/loopback_server.h"
#include "support/records.h"

namespace publisher {
namespace {

using engine::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// What the game says of the stand-in's picture once it has decoded it: the width that its file declares.
std::string width_of_picture() {
    // A PNG has its width in bytes 16 to 19, highest byte first, after the 8-byte signature and
    // the length and type of the first chunk. Bytes 0, 0, 2, 64 would give 2 * 256 + 64 = 576. The
    // cast keeps a byte above 127 from turning negative where char is signed.
    const std::string png = platform::stand_in::answer_as_ad_server({.url = "/pictures/cruise.png"}).body;
    uint32_t width = 0;
    for (size_t at = 16; at < 20; ++at) width = width << 8 | static_cast<unsigned char>(png.at(at));
    return "width " + std::to_string(width);
}

/// The game, with its ad server a real one on loopback that sends `reply`.
class AdServer : public testing::Test {
protected:
    // Has to precede start(), as the address is handed over with the game's options.
    AdServer() { game.options.settings["ad_server"] = server.address(); }

    void start() { game.start(support::beginner_record()); }
    void reply_with(HttpResponse response) {
        // The server's handler reads the reply under the same lock, so a reply can be exchanged
        // while the server is running.
        const std::scoped_lock lock(_mutex);
        _reply = std::move(response);
    }

    void ask_for_configuration(const std::string& package = "p", const std::string& channel = "c") {
        LomexAdAdc::FetchLomexAdcInfo(
            engine::scene(), package, channel,
            [this](const WebAdInfo& info) { answers.push_back("rate " + info.cfg_show_rate); },
            note_failure());
    }
    void ask_for_picture(const std::string& url) {
        LomexAdAdc::HTTPFetchTexture(
            engine::scene(), url,
            [this](engine::Object&, const engine::Sprite& picture) {
                answers.push_back("width " + std::to_string(picture->pixels.width));
            },
            note_failure());
    }
    LomexAdAdc::OnText note_failure() {
        return [this](const std::string& text) { answers.push_back("failed: " + text); };
    }
    // Lets the game run for 0.1 seconds so that replies can arrive, then hands over the answers
    // and leaves the list empty for the next request.
    std::vector<std::string> take_answers() {
        game.wait(0.1);
        return std::exchange(answers, {});
    }

private:
    // The mutex and the reply are declared before the server, whose handler uses them, so they are
    // built before it and destroyed after it.
    std::mutex _mutex;
    HttpResponse _reply{.body = "{}"};

protected:
    support::LoopbackServer server{[this](const engine::HttpRequest&) {
        const std::scoped_lock lock(_mutex);
        return _reply;
    }};
    support::TestGame game;
    std::vector<std::string> answers;
};

TEST_F(AdServer, TheGameTakesUsableFiguresFromItsConfiguration) {
    struct Case {
        std::string body;
        int count, interval;
    };
    // The interval is stored, so each case begins with that of the one before.
    for (const auto& [body, count, interval] : std::vector<Case>{
             {R"({"cfg_show_rate":"0","inst_interval":"-5"})", 5, 60},
             {R"({"cfg_show_rate":"3","inst_interval":"90","unknown":[1]})", 3, 90},
             {R"({"cfg_show_rate":"4x","inst_interval":"99999999999"})", 5, 90},
             {R"({"cfg_show_rate":7,"inst_interval":30,"Items":null})", 7, 30},
         }) {
        reply_with({.body = body});
        start();
        EXPECT_EQ(GameAdManager::InstCounter(), count) << body;
        EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval", 60), interval) << body;
        game.quit();
    }
    EXPECT_EQ(server.requests().at(0).url,
              server.address() + "ads/?p=android&b=org.example.tideside&f=json&c=lomex8");

    start();
    auto& ads = GameAdManager::Instance();
    // The interval is still the 30 of the last case. It counts from the start and then again from
    // a check that says yes, so 29 seconds after that the answer is no. The check therefore
    // changes state and must not be called for information alone.
    EXPECT_FALSE(ads.CheckInterstitialTime());
    game.wait(30);
    EXPECT_TRUE(ads.CheckInterstitialTime());
    game.wait(29);
    EXPECT_FALSE(ads.CheckInterstitialTime());
}

TEST_F(AdServer, QueryValuesAreEscaped) {
    start();
    // Unescaped, the & would begin a second f parameter and the # would cut off the rest of the
    // query.
    ask_for_configuration("a&f=xml#", "渠 道");
    take_answers();
    EXPECT_EQ(server.requests().back().url,
              server.address() + "ads/?p=android&b=a%26f%3Dxml%23&f=json&c=%E6%B8%A0%20%E9%81%93");
}

// Each reply must give one answer, be it success or failure. Text after the closing brace is
// tolerated, but a space before the opening one is not. Nesting 100,000 deep is skipped in an
// unknown field and refused in Layout. An error status counts as failure even with a valid body,
// and 8U << 20 spaces, 8,388,608 of them, exceed the permitted length.
TEST_F(AdServer, EveryKindOfReplyGetsExactlyOneAnswer) {
    const std::string not_json = "failed: not a valid json";
    const std::string error = "failed: Request Finished with Error! ";
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::pair<HttpResponse, std::string>> cases{
        {{.body = "{\"cfg_show_rate\":\"2\"};, \r\n"}, "rate 2"},
        {{.body = R"({"deep":)" + deep + R"(,"cfg_show_rate":"3"})"}, "rate 3"},
        {{.body = " {}"}, not_json},
        {{.body = ""}, not_json},
        {{.body = "<html></html>"}, not_json},
        {{.body = "{not json}"}, not_json},
        {{.body = R"({"Items":[7]})"}, not_json},
        {{.body = R"({"Layout":)" + deep + "}"}, not_json},
        {{.status = 404, .body = "{}"}, error + "Status 404"},
        {{.status = 500, .body = "{}"}, error + "Status 500"},
        {{.body = "{" + std::string(8U << 20, ' ') + "}"}, error + "the reply is too long"},
        {{.outcome = HttpResponse::Outcome::error}, error},
        {{.outcome = HttpResponse::Outcome::timed_out}, "failed: Processing the request Timed Out!"},
    };
    start();
    for (const auto& [reply, answer] : cases) {
        reply_with(reply);
        ask_for_configuration();
        EXPECT_THAT(take_answers(), ElementsAre(StartsWith(answer))) << reply.body.substr(0, 40);
    }

    // No success handler is given, since a dead address may only lead to the failure handler.
    LomexAdAdc::HTTPReqJson(engine::scene(), support::LoopbackServer::dead_address(), nullptr,
                            note_failure());
    EXPECT_THAT(take_answers(), ElementsAre(StartsWith(error)));
}

TEST_F(AdServer, IsReachedOnlyOverHttpsWithACertificateThatIsTrusted) {
    using Kind = support::LoopbackServer::Kind;
    const auto answer = [](const engine::HttpRequest&) { return HttpResponse{.body = "{}"}; };
    support::LoopbackServer impostor(answer, Kind::impostor);
    support::LoopbackServer plain(answer, Kind::plain);
    start();
    for (const auto& [address, reply] : std::vector<std::pair<std::string, std::string>>{
             {server.address(), "rate 0"},
             {impostor.address(), "failed: Request Finished with Error! SSL peer certificate"},
             {plain.address(), "failed: Request Finished with Error! only https addresses are reached"},
         }) {
        // The success handler writes the same text as the table's first row, so one comparison
        // serves all three addresses.
        LomexAdAdc::HTTPReqJson(
            engine::scene(), address + "ads/", [this](const std::string&) { answers.emplace_back("rate 0"); },
            note_failure());
        EXPECT_THAT(take_answers(), ElementsAre(StartsWith(reply))) << address;
    }
    // The plain address is turned down before anything is sent, so that server has seen no
    // request.
    EXPECT_THAT(plain.requests(), IsEmpty());
}

TEST_F(AdServer, FramesGoOnWhileTheServerIsSlow) {
    start();
    server.hold();
    ask_for_configuration();
    while (server.requests().size() < 2 && answers.empty()) game.driver().frames(1);
    // The loop above waits for the second request, the first being the game's own. The reply is
    // held back by then, and 30 more frames must pass without an answer.
    game.driver().frames(30);
    EXPECT_THAT(answers, IsEmpty());
    server.release();
    EXPECT_THAT(take_answers(), ElementsAre("rate 0"));
}

TEST_F(AdServer, ARequestEndsWithItsOwner) {
    start();
    server.hold();
    ask_for_picture(server.address());
    // The request belongs to the scene that this replaces. The server is released only afterwards,
    // so the reply finds no owner and neither handler runs.
    game.driver().load_scene("Title");
    server.release();
    EXPECT_THAT(take_answers(), IsEmpty());
}

TEST_F(AdServer, APictureMustArriveAndDecode) {
    start();
    // A good picture serves as the basis for the bad cases: its first 100 bytes still hold the
    // width but do not decode, and with status 404 even the whole picture is refused.
    const HttpResponse picture = platform::stand_in::answer_as_ad_server({.url = "/pictures/cruise.png"});
    for (const auto& [reply, answer] : std::vector<std::pair<HttpResponse, std::string>>{
             {picture, width_of_picture()},
             {{.body = picture.body.substr(0, 100)}, "failed: not a valid picture"},
             {{.body = "no picture"}, "failed: not a valid picture"},
             {{.status = 404, .body = picture.body}, "failed: Request Finished with Error! Status 404"},
         }) {
        reply_with(reply);
        ask_for_picture(server.address() + "picture");
        EXPECT_THAT(take_answers(), ElementsAre(answer));
    }
}

TEST_F(AdServer, TheBuiltInOneConfiguresTheGameAndPromotesAPicture) {
    // Removes the address set by the fixture, so that the built-in server answers instead of the
    // loopback one.
    game.options.settings.clear();
    start();
    EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval"), 180);

    // Asks for a picture per item in the list. The single answer expected below shows that the
    // list promotes one picture and that its download succeeds.
    const auto fetch_pictures = [this](const std::string& json) {
        const WebAdInfo list = FrameworkUtils::JsonDeserialize<WebAdInfo>(json).value();
        for (const AdItem& item : list.Items) ask_for_picture(item.Image);
    };
    LomexAdAdc::HTTPReqJson(engine::scene(), LomexAdAdc::promotion_list_url("p", "c"), fetch_pictures,
                            note_failure());
    EXPECT_THAT(take_answers(), ElementsAre(width_of_picture()));
}

}  // namespace
}  // namespace publisher

/*
 * Checks what greets the player after a launch, and how the web panel loads, shows and closes its
 * list of linked pictures. The launch tests start the game again and again over one save and read
 * each greeting from the controls and the log. The panel tests run two real loopback servers,
 * which work beside the frames. A test can hold a server or the decoding to look at a state that
 * would otherwise pass too fast, then release it and let frames run until the result is there. The
 * last test hands HTML straight to the parser.
 */
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/services/java.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/core/x_player_prefs.h"
#include "publisher/webview/lomex_ad_msg_parser.h"
#include "publisher/webview/simple_webview.h"
#include "support/game.h"
#include "support/log.h"
#include "support/loopback_server.h"
#include "support/records.h"

namespace publisher {
namespace {

using engine::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* close_button = "Webview/Panel/Btn_Exit";

// Every file read through this method now gives json, whatever name is asked for, so call it
// before the code under test reads its settings.
void configure(std::string json) {
    engine::java::define(NBCoreUtils::JAVA_CLASS, "readTextFileFromAssets",
                         [json = std::move(json)](const auto&) { return json; });
}

class Launches : public testing::Test {
protected:
    // The option and the save have to be in place before the first launch(); this fixture does not
    // start the game by itself.
    Launches() {
        game.options.count_launches = true;
        game.folder.write("SaveData", support::beginner_record().to_json());
    }

    /// Launches with no quit notice before it, and answers with 'P' for the panel, 'R' for the rating request
    /// or '-'.
    char launch(const std::function<void()>& prepare = [] {}) {
        game.launch();
        game.wait(1);
        // Runs in the game already launched but before its greeting comes, so a count set here is
        // the one that this launch adds to.
        prepare();
        const auto& log = support::HeardLog::listen();
        game.wait(5);
        if (game.has_control(close_button)) return 'P';
        return std::ranges::count(log, "Show RateApp") > 0 ? 'R' : '-';
    }
    static int count() { return XPlayerPrefs::GetInt("APPSTART_TIMES"); }
    static void set_count(int launches) { XPlayerPrefs::SetInt("APPSTART_TIMES", launches); }

    support::TestGame game;
};

TEST_F(Launches, AreGreetedWithNothingThePanelOrTheRatingRequest) {
    std::string greetings;
    for (int i = 1; i <= 8; ++i) greetings += launch();
    // One sign for each launch: nothing on the first two, the panel on the third to fifth, the
    // rating request on the sixth and seventh, and the panel again on the eighth.
    EXPECT_EQ(greetings, "--PPPRRP");

    EXPECT_EQ(launch([] { set_count(100); }), 'P');
    // The counter stands still at 100: this launch shows the panel but does not raise the count to
    // 101.
    EXPECT_EQ(count(), 100);
    game.tap("[WebBtn]https://www.example.org/games/");
    EXPECT_THAT(game.platform().opened_urls, ElementsAre("https://www.example.org/games/"));
}

TEST_F(Launches, CountOnlyWithALoginAndANetwork) {
    // None of these three launches raises the count: the first has no network, the second has
    // ShowFcm off and the third has a locale where nobody has registered.
    launch([&] { game.platform().network = false; });
    launch([] { configure(R"({"ShowFcm":false})"); });
    game.options.locale = "zh_CN";  // Where nobody has registered yet.
    launch();
    EXPECT_EQ(count(), 0);

    game.options.locale = "en_US";
    // The count goes from 3 to 4, where the panel would come, as the fourth sign in the test above
    // shows. Turning ShowLomexAd off suppresses the greeting but not the counting.
    EXPECT_EQ(launch([] {
                  set_count(3);
                  configure(R"({"ShowLomexAd":false})");
              }),
              '-');
    EXPECT_EQ(count(), 4);
}

/// The panel over the title, with one real server for its list and another for the pictures.
class Webview : public testing::Test {
protected:
    Webview() {
        game.start(support::beginner_record());
        // Encoded once, before any request can ask for it, and not changed afterwards, so the
        // picture server may read it without the lock.
        picture = engine::encode_sprite(*engine::sprite("Sprite/UI/Curtain"), engine::PictureFormat::png);
    }

    void open(const HttpResponse& reply, bool held = false) {
        // The reply is copied into the handler, because requests may come in after this call has
        // returned.
        server = std::make_unique<support::LoopbackServer>([reply](const auto&) { return reply; });
        // Held before the panel asks for its list, or the answer could slip out first.
        if (held) server->hold();
        SimpleWebview::ShowWebviewInformation(server->address() + "list", [this] { ++closings; });
    }
    /// Each item is a link, and whether its picture is there.
    HttpResponse list(const std::vector<std::pair<std::string, bool>>& items) const {
        // The server knows no bad.png, so an item marked false gets a 404 for its picture.
        nlohmann::json json;
        for (const auto& [link, good] : items)
            json["Items"].push_back(
                {{"Link", link}, {"Image", pictures.address() + (good ? "good.png" : "bad.png")}});
        return {.body = json.dump()};
    }
    std::vector<platform::Seen> items() const {
        auto controls = game.look().controls;
        std::erase_if(controls,
                      [](const auto& seen) { return seen.path.find("[WebBtn]") == std::string::npos; });
        return controls;
    }

    /// Serves a picture of one colour at this address of the picture server.
    std::string add_picture(const std::string& name, int width, int height) {
        return add_picture(name, {width, height, std::vector<uint32_t>(size_t(width) * height, 0xFF3070A0)});
    }
    std::string add_picture(const std::string& name, const engine::Bitmap& bitmap) {
        const std::string png = game.platform().encode_picture(bitmap, engine::PictureFormat::png);
        // The server's handler looks this map up while the test runs. Encoding is done before the
        // lock is taken, so it holds up no request.
        const std::scoped_lock lock(_mutex);
        _more_pictures[name] = png;
        return pictures.address() + name;
    }
    /// Frames go on, and the transfers and decoding with them, for a while of real time.
    void run_for(std::chrono::milliseconds span, const std::function<bool()>& done = nullptr) {
        // The state is asked for before the clock, so the loop ends as soon as it is reached;
        // without done it runs for the whole span.
        for (const auto end = std::chrono::steady_clock::now() + span;
             !(done && done()) && std::chrono::steady_clock::now() < end;) {
            game.driver().frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::vector<engine::Ref<engine::Object>> shown_items() const {
        std::vector<engine::Ref<engine::Object>> shown;
        for (const auto& item : engine::find_by_name("ItemContents")->children())
            if (item->active_self()) shown.emplace_back(*item);
        return shown;
    }

    support::TestGame game;
    std::string picture;

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _more_pictures;

protected:
    // Declared after the picture, the mutex and the map, and so destroyed before them, since its
    // handler uses all three. Moving it up would let a late request touch members that are gone.
    // The last part of the address is the key: an address ending in "/wide.png" looks up
    // "wide.png", and an unknown name gives a 404.
    support::LoopbackServer pictures{[this](const engine::HttpRequest& request) {
        if (request.url.ends_with("/good.png")) return HttpResponse{.body = picture};
        const std::scoped_lock lock(_mutex);
        const auto found = _more_pictures.find(request.url.substr(request.url.rfind('/') + 1));
        return found != _more_pictures.end() ? HttpResponse{.body = found->second}
                                             : HttpResponse{.status = 404};
    }};
    std::unique_ptr<support::LoopbackServer> server;
    int closings = 0;
};

TEST_F(Webview, ShowsThePicturesThatArriveAndOpensTheirLinks) {
    // The middle picture is missing, so its item must not appear and two of the three remain.
    open(list({{"HTTPS://a.example.org", true}, {"https://lost", false}, {"market://details?id=c", true}}));
    game.wait(1);
    const auto shown = items();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_LT(shown[0].centre.y + shown[0].size.y / 2, shown[1].centre.y - shown[1].size.y / 2);

    // Three taps open two links: the second tap comes right after the first and is ignored, and
    // 0.3 seconds later the same item answers.
    game.driver().tap(shown[1].centre);
    game.driver().tap(shown[0].centre);
    game.wait(0.3);
    game.driver().tap(shown[0].centre);
    EXPECT_THAT(game.platform().opened_urls, ElementsAre("market://details?id=c", "HTTPS://a.example.org"));

    game.tap(close_button);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(game.has_control("Btn_Start"));
}

TEST_F(Webview, TakesNoTapsWhileLoadingAndAnswersNoneInItsFirstMoment) {
    open(list({{"https://a.example.org", true}}), true);
    // The list is still held back, and meanwhile the title under the panel stays usable.
    game.driver().frames(10);
    EXPECT_TRUE(game.has_control("Btn_Start"));

    server->release();
    game.wait_until([&] { return !items().empty(); }, "the picture");
    // Both taps fall in the moment when the picture appears, and a player may have meant them for
    // the title. Neither the link nor the closing button may react yet.
    game.driver().tap(items().at(0).centre);
    game.tap(close_button);
    EXPECT_THAT(game.platform().opened_urls, IsEmpty());
    EXPECT_EQ(closings, 0);
}

TEST_F(Webview, ClosesOnceAfterAFailedLoadOfAnyKind) {
    const auto expect_closed = [&] {
        game.wait(0.2);
        // Exactly one closing is allowed for each load; the exchange sets the counter back for the
        // next reply.
        EXPECT_EQ(std::exchange(closings, 0), 1);
        EXPECT_FALSE(engine::find_by_type<SimpleWebview>());
    };
    // The load fails at a different stage each time: the status, the transfer, text that is not
    // JSON, broken JSON, no items, items of the wrong type, and at last pictures that are all
    // missing.
    for (const HttpResponse& reply : std::vector<HttpResponse>{
             {.status = 500},
             {.outcome = HttpResponse::Outcome::error, .body = "{}"},
             {.body = "<html>"},
             {.body = "{broken}"},
             {.body = R"({"Items":[]})"},
             {.body = R"({"Items":7})"},
             list({{"https://a", false}, {"https://b", false}}),
         }) {
        SCOPED_TRACE(reply.body);
        open(reply);
        expect_closed();
    }
    game.platform().network = false;
    open({});
    expect_closed();

    // The network is back and the list is usable, so only the switch can be what closes the panel
    // here.
    game.platform().network = true;
    configure(R"({"ShowLomexAd":false})");
    open(list({{"https://a", true}}));
    expect_closed();
}

TEST_F(Webview, AHostileListShowsTenPicturesAtMostEachNoLargerThanItIsDrawn) {
    nlohmann::json list;
    // Each link ends in the item's place in the list, counted from 0, so the names tell later
    // which items got through.
    const auto add = [&](const std::string& image) {
        list["Items"].push_back(
            {{"Link", "https://example.org/" + std::to_string(list["Items"].size())}, {"Image", image}});
    };
    // Of 33 items ten are asked for: 0 to 2 here and the first seven good ones, 3 to 9. The huge
    // and the tall picture are then turned away, which leaves eight, with item 3 following item 0.
    add(add_picture("wide.png", 1600, 400));
    add(add_picture("huge.png", 2100, 2100));  // Too many pixels to decode.
    add(add_picture("tall.png", 400, 1000));   // Twice as high as it is wide, and more.
    for (int i = 0; i < 30; ++i) add(pictures.address() + "good.png");
    // With the answers held, the requests show how many transfers are open at once, which is two.
    // The extra 300 milliseconds below give a third one the chance to turn up.
    pictures.hold();
    open({.body = list.dump()});
    run_for(std::chrono::seconds(5), [&] { return pictures.requests().size() >= 2; });
    run_for(std::chrono::milliseconds(300));
    EXPECT_EQ(pictures.requests().size(), 2U);

    pictures.release();
    game.wait(1);
    EXPECT_EQ(pictures.requests().size(), 10U);
    const auto shown = shown_items();
    ASSERT_EQ(shown.size(), 8U);
    const auto& wide = shown[0]->get<engine::Image>()->sprite->pixels;
    EXPECT_EQ(std::pair(wide.width, wide.height), std::pair(800, 200));
    EXPECT_EQ(shown[1]->name, "[WebBtn]https://example.org/3");
    EXPECT_EQ(closings, 0);
}

TEST_F(Webview, GoesOnWhileItsPicturesAreDecodedAndMayCloseOrQuitMeanwhile) {
    const auto open_while_decoding_waits = [&] {
        game.platform().hold_decoding();
        // The server's list of requests grows through all rounds, so each round waits for two more
        // than it found.
        const size_t asked = pictures.requests().size();
        open(list({{"https://a.example.org", true}, {"https://b.example.org", true}}));
        run_for(std::chrono::seconds(5), [&] { return pictures.requests().size() >= asked + 2; });
        // Lets the pictures arrive and reach the decoder, where they are held.
        run_for(std::chrono::milliseconds(300));
    };
    open_while_decoding_waits();
    EXPECT_TRUE(shown_items().empty()) << "a frame waited for a picture";
    EXPECT_TRUE(game.has_control(close_button));
    game.platform().release_decoding();
    game.wait(0.5);
    EXPECT_EQ(shown_items().size(), 2U);
    game.tap(close_button);

    open_while_decoding_waits();
    // The panel closes first and the decoder finishes afterwards, when nothing is left to show its
    // pictures. They must not bring the panel back or count another closing.
    game.tap(close_button);
    game.platform().release_decoding();
    game.wait(0.5);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(engine::find_by_type<SimpleWebview>());

    // Nothing is checked after this round: the quit itself has to get through while the decoding
    // is still held.
    open_while_decoding_waits();
    game.quit();
}

TEST_F(Webview, DrawsAPictureFirstFromPixelsResampledOffTheFrameThatAreThoseThatTheFrameWouldMake) {
    // Shades that every resampling blends, narrowed to 800 on decoding and then drawn smaller.
    engine::Bitmap shades{1000, 600, std::vector<uint32_t>(size_t(1000) * 600)};
    // The top byte keeps every pixel opaque. The product scatters the other bits, so neighbours
    // differ strongly and a difference in resampling would show.
    for (size_t i = 0; i < shades.pixels.size(); ++i) shades.pixels[i] = 0xFF000000 | (i * 2654435761U >> 8);
    open({.body = nlohmann::json{{"Items",
                                  {{{"Link", "https://a.example.org"},
                                    {"Image", add_picture("shades.png", shades)}}}}}
                      .dump()});
    game.wait_until([&] { return !items().empty(); }, "the picture");
    game.wait(0.3);  // Until the panel has faded in.
    engine::Image& image = *shown_items().at(0)->get<engine::Image>();
    // A second owner of the prepared pixels, so that they can still be looked at after the painter
    // has used them.
    const std::shared_ptr<engine::Bitmap> ahead = image.sprite->picture.drawn;
    ASSERT_TRUE(ahead);
    // The height follows from the width: 600 * 464 / 1000 is 278.4, which gives 278.
    EXPECT_EQ(std::pair(ahead->width, ahead->height), std::pair(464, 278));  // 232 units of 2 pixels.

    game.platform().draw();
    // Width 0 means that the painter took the prepared pixels over. Had it made its own, the
    // comparison below would say nothing about the prepared ones.
    EXPECT_EQ(ahead->width, 0) << "the painter made the picture again";
    const engine::Bitmap first = game.platform().screen_as_shown();
    // The second drawing gets a copy of the sprite without prepared pixels, so the painter has to
    // resample in the frame. The backdrops are forgotten as well, or the screen could be put
    // together from what the first drawing left.
    auto plain = std::make_shared<engine::SpriteData>(*image.sprite);
    plain->picture.drawn = nullptr;
    image.sprite = plain;
    game.platform().painter().forget_backdrops();
    game.platform().draw();
    EXPECT_TRUE(first.pixels == game.platform().screen_as_shown().pixels);
}

TEST_F(Webview, DrawsItselfFirstFromWhatWasMadeAheadWhichIsWhatTheFrameWouldMake) {
    // From now on the painter paints in the screen's memory, and keeps what it makes.
    game.platform().draw();
    open(list({{"https://a.example.org", true}}));
    game.wait_until([&] { return !items().empty(); }, "the picture");
    game.wait(0.3);  // Until the panel has faded in.
    game.platform().draw();
    const engine::Bitmap first = game.platform().screen_as_shown();

    // Throws away what was kept, so the second drawing has to make it in the frame, and both
    // screens must match to the pixel.
    game.platform().forget_drawn();
    game.platform().draw();
    EXPECT_TRUE(first.pixels == game.platform().screen_as_shown().pixels);
}

TEST_F(Webview, GivesAPlaceOnlyToWhatOpensAndIsSentOverHttps) {
    const auto& log = support::HeardLog::listen();
    const std::string good = pictures.address() + "good.png";
    // These are ten rows, as many as the panel asks for at most, and they stand first in the list:
    // if a dropped item used up a place, none of the three good ones would appear. In the last row
    // the link is fine and the picture's address is what gets refused.
    const std::vector<std::pair<std::string, std::string>> dropped = {
        {"http://a.example.org", good},     {"mailto:b@example.org", good},
        {"javascript:alert(1)", good},      {"file:///etc/passwd", good},
        {"data:text/html,<p>", good},       {"intent://scan/#Intent;scheme=zxing;end", good},
        {"//c.example.org", good},          {"", good},
        {"https://d.example.org/\n", good}, {"https://e.example.org", "HTTP://e.example.org/e.png"},
    };
    const std::vector<std::string> kept = {"HTTPS://f.example.org", "market://details?id=g", "weixin://h"};
    nlohmann::json list;
    for (const auto& [link, image] : dropped) list["Items"].push_back({{"Link", link}, {"Image", image}});
    for (const auto& link : kept) list["Items"].push_back({{"Link", link}, {"Image", good}});
    open({.body = list.dump()});
    game.wait(1);
    std::vector<std::string> shown;
    for (const auto& item : shown_items()) shown.push_back(item->name.substr(std::string("[WebBtn]").size()));
    EXPECT_EQ(shown, kept);
    // Dropped items are sorted out before their pictures are fetched, so the server hears only of
    // the kept ones.
    EXPECT_EQ(pictures.requests().size(), kept.size());
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.find("opens nothing or is not sent over https") !=
                                               std::string::npos;
                                    }),
              std::ssize(dropped));
}

TEST_F(Webview, ReadsItemsFromHtml) {
    // A link with a picture inside becomes an item, and a relative picture address gets the
    // publisher's host. The second link holds only words and the third anchor has no href, so both
    // are left out, and /c.png must not pass to a neighbour. The tag cut off at the end adds
    // nothing.
    const auto items =
        LomexAdMsgParser::ParseHtml(
            "<p><a class=\"x\" href=\"https://a\">\r\n<img src=\"/a.png\"></a><a href=\"https://b\">words</a>"
            "<a name=\"c\"><img src=\"/c.png\"></a><a href=\"https://d\"><img src=\"/d.png\"></a><a href=")
            .Items;
    EXPECT_THAT(items, ElementsAre(testing::FieldsAre("https://a", "https://publisher.example.org/a.png"),
                                   testing::FieldsAre("https://d", "https://publisher.example.org/d.png")));
}

}  // namespace
}  // namespace publisher

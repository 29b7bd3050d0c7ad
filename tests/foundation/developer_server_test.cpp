/*
 * Runs the game against a loopback HTTP server and checks how it handles start-up switches, news,
 * the version check and the two pages of games, with good and bad replies. Tests put replies under
 * a path, then start the game or visit a scene, which makes the game fetch them; a path without a
 * reply answers 404. Options and the record must be set before game.start(), while put_games() has
 * to follow it. The server keeps its list of requests for the whole test, so later counts include
 * earlier ones.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "foundation/data/kihon.h"
#include "foundation/server/version_chk_manager.h"
#include "support/game.h"
#include "support/loopback_server.h"
#include "support/records.h"

namespace foundation {
namespace {

using engine::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;

const HttpResponse missing{.status = 404};
// The body looks like a usable row, so code that ignored the failed outcome would accept it.
const HttpResponse broken_off{.outcome = HttpResponse::Outcome::error, .body = "0,half a reply\n"};
// A reply that counts as delivered but holds nothing except 101 line ends. As a list of links or
// words it leaves a page open and empty, where an empty file closes it.
const HttpResponse error_page{.body = std::string(101, '\n')};

HttpResponse file(std::string text) {
    return {.body = std::move(text)};
}

/// The edition with a developer's server, which is a real one that has no files until a test puts them there.
class DeveloperServer : public testing::Test {
protected:
    // The edition is overridden here so that the game uses the server at all; the first test turns
    // it back.
    DeveloperServer() : server([this](const engine::HttpRequest& request) { return answer(request); }) {
        game.options.overrides.edition = false;
        game.options.settings["developer_server"] = server.address();
        record.My_Language = 3;
    }

    // Replaces any earlier reply for the path, so a test can spoil one file of a good set. The
    // lock is the one answer() takes while the server reads the map.
    void put(const std::string& path, HttpResponse reply) {
        const std::scoped_lock lock(_mutex);
        _files[path] = std::move(reply);
    }
    /// `count` games for each of the two pages. Needs a running game to draw their picture.
    void put_games(int count) {
        const auto picture =
            file(engine::encode_sprite(*engine::sprite("Sprite/UI/Coin"), engine::PictureFormat::png));
        std::string links;
        for (int i = 0; i < count; ++i) {
            // The number ends both the link and the words, which lets a test match a description
            // to the link that was opened.
            const std::string n = std::to_string(i);
            links += "game,https://games.example.org/" + n + "\r\n";
            put("/ad_big/banner_" + n + ".png", picture);
            put("/ad_list/" + n + ".png", picture);
            for (const char* page : {"/ad_big", "/ad_list"})
                put(page + ("/mesage_text_" + n + ".csv"), file("0,-\n1,en\n2,jp\n3,游戏" + n + "\n4,-\n"));
        }
        put("/ad_big/url_text.csv", file(links));
        put("/ad_list/url_text.csv", file(links));
    }
    void visit(const std::string& scene) {
        game.driver().load_scene(scene);
        game.wait(0.6);
    }
    // Matches any part of the URL and counts from the start of the server, so a test that repeats
    // an action must subtract the count before it.
    size_t requests_for(std::string_view path) const {
        return std::ranges::count_if(server.requests(), [&](const auto& request) {
            return request.url.find(path) != std::string::npos;
        });
    }
    bool page_is_open() const { return game.has_control("Page/Panel/Btn_Exit"); }

private:
    HttpResponse answer(const engine::HttpRequest& request) {
        const std::scoped_lock lock(_mutex);
        // Adding 3 keeps the slash after 51, so "/51/Date.csv?t=1" is looked up as "/Date.csv".
        // Without a question mark the length becomes huge and substr() takes the rest of the URL.
        const size_t begin = request.url.find("/51/") + 3;
        const auto found = _files.find(request.url.substr(begin, request.url.find('?') - begin));
        return found != _files.end() ? found->second : missing;
    }

    // The map and its lock are declared before the server, so they are built before it and
    // destroyed after it, and answer() can use them as long as the server runs.
    std::mutex _mutex;
    std::map<std::string, HttpResponse> _files;

protected:
    SaveData record = support::beginner_record();
    support::LoopbackServer server;
    support::TestGame game;
};

TEST_F(DeveloperServer, IsNeverContactedInThisEdition) {
    game.options.overrides.edition = true;
    game.start(record);
    engine::find_by_type<VersionChk_Manager>()->begin_check();
    game.wait(1);
    visit("S_Serect");
    visit("S_Ending");

    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(game.record().Ad_Jisya_Cnt, 0);
}

TEST_F(DeveloperServer, StartUpSwitchesAreTakenWholeOrNotAtAll) {
    using Switches = std::tuple<int, bool, bool>;
    const Switches defaults{1, true, false};
    // One bad value rejects the whole file. The third reply fails because its last field has no
    // line end and is dropped by the CSV rules, and 99999999999 does not fit an int. Spaces,
    // letter case and six fields on a single row are accepted.
    for (const auto& [reply, switches] : std::vector<std::pair<HttpResponse, Switches>>{
             {file("every,4\r\nreview,FALSE\r\nsupport, true\r\n"), {4, false, true}},
             {file("every,0,review,True,support,False\n"), {0, true, false}},
             {file("every,4\nreview,False\nsupport,True"), defaults},
             {file("every,often\nreview,False\nsupport,True\n"), defaults},
             {file("every,99999999999\nreview,False\nsupport,True\n"), defaults},
             {file("every,4\nreview,0\nsupport,True\n"), defaults},
             {file(""), defaults},
             {missing, defaults},
             {broken_off, defaults},
         }) {
        put("/Date.csv", reply);
        game.start(record);
        const Web_Data& data = Web_Data::state();
        EXPECT_EQ(Switches(data.Ad_jisya_Kankaku, data.Review_On, data.Support_On), switches) << reply.body;
    }
    EXPECT_EQ(server.requests().front().url, server.address() + "51/Date.csv?t=20260102203000");
}

TEST_F(DeveloperServer, EachNewsItemOpensByItselfOnceAndNeverInTheFirstLesson) {
    // The first field, n1, is the item's identity, which the record keeps as Osirase once shown.
    // The text is the first field of each later row, so "lost" disappears, the blank row stays and
    // the last line counts even without a line end.
    put("/news_zh-Hans.csv", file("n1,x\r\n第一行,lost\r\n\r\n第二行"));
    record.Tutorial_Nam = 0;
    game.start(record);
    EXPECT_FALSE(game.shows_text("第一行"));

    game.record().Tutorial_Nam = 1;
    visit("Title");
    EXPECT_EQ(game.text_of("Content/Text"), "第一行\n\n第二行\n");

    game.restart();
    game.wait(0.5);
    EXPECT_FALSE(game.shows_text("第一行"));
    game.tap("Btn_Osirase");
    EXPECT_TRUE(game.shows_text("第一行"));
    game.tap("Btn_Exit");
    EXPECT_TRUE(game.has_control("Btn_Start"));

    // A bad reply must neither block the title nor overwrite the remembered n1, or the same news
    // would open again later.
    for (const HttpResponse& reply : {missing, broken_off, error_page, file("")}) {
        put("/news_zh-Hans.csv", reply);
        visit("Title");
        EXPECT_TRUE(game.has_control("Btn_Start"));
        EXPECT_EQ(game.record().Osirase, "n1");
    }

    // The two invalid bytes of the identity become one replacement character each, and must
    // survive being saved as such.
    put("/news_zh-Hans.csv", file("\xff\xfe\nnot UTF-8 \xff\n"));
    visit("Title");
    game.quit();
    EXPECT_EQ(game.record_in_file().Osirase, "\uFFFD\uFFFD");
}

TEST_F(DeveloperServer, TheVersionCheckTellsThePlayerWhatItFound) {
    struct Case {
        HttpResponse reply;
        const char* says;
        const char* button;
        size_t requests;
        size_t links;
    };
    game.start(record);
    // The game counts as version 14, so 15 is newer and -1 announces the end of service. Anything
    // unreadable is asked for three times before the player is told, including "14" without a line
    // end.
    for (const Case& one : std::vector<Case>{
             {file("15\n"), "有新版本", "去更新", 1, 1},
             {file("15\n"), "有新版本", "关闭", 1, 0},
             {file("-1\n"), "停止运营", "关闭", 1, 0},
             {file("soon\n"), "没能确认", "关闭", 3, 0},
             {file("14"), "没能确认", "关闭", 3, 0},
             {missing, "没能确认", "关闭", 3, 0},
         }) {
        SCOPED_TRACE(one.reply.body);
        put("/Version.csv", one.reply);
        const size_t before = requests_for("/Version.csv");
        game.platform().opened_urls.clear();
        engine::find_by_type<VersionChk_Manager>()->begin_check();
        game.wait(0.6);
        EXPECT_TRUE(game.shows_text(one.says));
        game.tap_label(one.button);

        EXPECT_TRUE(game.has_control("Btn_Start"));
        EXPECT_EQ(requests_for("/Version.csv") - before, one.requests);
        // Builds a list of as many copies of the store link as expected, so zero links means an
        // empty list.
        EXPECT_EQ(game.platform().opened_urls,
                  std::vector<std::string>(one.links, "market://details?id=org.example.tideside"));
    }
}

TEST_F(DeveloperServer, AVersionCheckThatHoldsTheStartButtonInsistsOnTheUpdate) {
    game.start(record);
    // This check is given the start button to hold back, unlike the scene's own check in the test
    // above, which leaves the button usable after each answer.
    auto& check = engine::scene().add_child("Check").add<VersionChk_Manager>(
        {.startObj = engine::find_by_name("Btn_Start")});
    put("/Version.csv", file("15\n"));
    check.begin_check();
    game.wait(0.6);
    EXPECT_THAT(game.look().controls, testing::SizeIs(1));
    game.tap_label("去更新");
    EXPECT_THAT(game.platform().opened_urls, testing::SizeIs(1));
    // Following the link is not enough: the button stays away until a later check accepts the
    // version.
    EXPECT_FALSE(game.has_control("Btn_Start"));

    // The byte order mark and the trailing comma must not spoil the number.
    put("/Version.csv", file("\uFEFF14,\n"));
    check.begin_check();
    game.wait(0.6);
    EXPECT_TRUE(check.accepted());
    EXPECT_TRUE(game.has_control("Btn_Start"));
}

TEST_F(DeveloperServer, TheBigPageOpensOnEveryNthTitle) {
    game.start(record);
    put_games(3);
    for (const auto& [interval, expected] : {std::pair{1, "xxxx"}, {2, "-x-x"}, {0, "----"}}) {
        Web_Data::state().Ad_jisya_Kankaku = interval;
        // The count in the record decides which visit opens the page, so each interval begins
        // again from zero. With 2 the second and fourth visits open it, and 0 turns it off.
        game.record().Ad_Jisya_Cnt = 0;
        std::string opened;
        for (int i = 0; i < 4; ++i) {
            visit("Title");
            opened += page_is_open() ? 'x' : '-';
            if (!page_is_open()) continue;
            game.tap("Bnt_DL");
            EXPECT_EQ(game.text_of("Description"),
                      std::string("游戏") + game.platform().opened_urls.back().back());
        }
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(DeveloperServer, ABadReplyClosesAPageOrLeavesItEmptyAndClosable) {
    struct Case {
        const char *big, *list;
        HttpResponse reply;
        bool stays_open;
    };
    constexpr const char* links = "url_text.csv";
    constexpr const char* words = "mesage_text_0.csv";
    game.start(record);
    // Each row spoils one file for both pages. Bad links or words close the page, whereas a bad
    // picture leaves it open without its download button. Nothing is put at /Date.csv, so the
    // default interval of 1 opens the big page on every title.
    for (const Case& one : std::vector<Case>{
             {links, links, missing, false},
             {links, links, file(""), false},
             {links, links, file("no link\n"), false},
             {links, links, error_page, true},
             {"banner_0.png", "0.png", missing, true},
             {"banner_0.png", "0.png", file("no picture"), true},
             {words, words, broken_off, false},
             {words, words, file("0\n1\n2\n3\n"), false},
             {words, words, error_page, true},
         }) {
        // Restores the good files first, so that just the one file of this row is bad.
        put_games(1);
        put(std::string("/ad_big/") + one.big, one.reply);
        put(std::string("/ad_list/") + one.list, one.reply);
        for (const char* scene : {"Title", "S_Ending"}) {
            visit(scene);
            EXPECT_EQ(page_is_open(), one.stays_open) << scene << one.big << one.reply.body;
            EXPECT_FALSE(game.has_control("Bnt_DL"));
        }
    }
}

TEST_F(DeveloperServer, TheListPageIsCutToItsSlotsAndOpensOnlyHarmlessLinks) {
    game.start(record);
    put_games(4);
    // The second link uses a file scheme and its tap must open nothing; the fourth row lies beyond
    // the last slot.
    put("/ad_list/url_text.csv", file("0,https://a.example.org\n1,file:///etc/passwd\n2,market://c\n3\n"));
    // Without a row for language 3 the words fall back to row 1.
    put("/ad_list/mesage_text_2.csv", file("0,-\n1,English only\n"));
    visit("S_Ending");

    EXPECT_EQ(game.text_of("Game_1/Description"), "游戏1");
    EXPECT_EQ(game.text_of("Game_2/Description"), "English only");
    // The leading slash keeps the big page's banner_3.png from matching.
    EXPECT_EQ(requests_for("/3.png"), 0U);
    for (const char* button : {"Game_0/Bnt_DL", "Game_1/Bnt_DL", "Game_2/Bnt_DL", "Bnt_Other", "Btn_Exit"})
        game.tap(button);
    EXPECT_THAT(game.platform().opened_urls,
                ElementsAre("https://a.example.org", "market://c", "https://www.example.org/games/"));
    EXPECT_TRUE(game.has_control("Btn_Skip"));
}

TEST_F(DeveloperServer, TheBuiltInOneFillsEveryPanelInEveryLanguage) {
    // With no server address set, the game answers these requests from its built-in files.
    game.options.settings.clear();
    record.Ad_Jisya_Cnt = 2;
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides.language = language;
        game.start(record);
        game.wait_for_control("Bnt_DL");
        // The news lies behind the big page, so that page is closed before its text is read.
        game.tap("Btn_Exit");
        EXPECT_NE(game.text_of("Content/Text"), "");
        visit("S_Ending");
        EXPECT_TRUE(game.has_control("Game_2/Bnt_DL"));
    }
}

}  // namespace
}  // namespace foundation

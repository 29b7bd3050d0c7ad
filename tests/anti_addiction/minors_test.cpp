/*
 * Plays through what a registered minor may do: when the game opens and shuts, what the server's
 * answers change and how payments are limited. Each test begins with the player just registered
 * and the notice still on screen; start_at restarts the game at another time and keeps the
 * registration. A reply set with answer_with holds until the next call, so its place among the
 * starts and presses decides which requests get it. The control bt_tip_quit closes the notice
 * while play is allowed, and ends the game when it is not.
 */
#include <gmock/gmock.h>

#include "anti_addiction/common_config.h"
#include "anti_addiction/dude_zodizavad_evu.h"
#include "fixture.h"
#include "publisher/core/x_player_prefs.h"
#include "support/records.h"
#include "support/robot/fishing.h"
#include "support/robot/stall.h"

namespace com::tarvok::nbaddiction {
namespace {

namespace robot = support::robot;
using testing::HasSubstr;

/// A twelve-year-old has registered on this device.
class Minor : public InChina {
protected:
    Minor() { register_as(minor); }

    void start_at(const std::string& time) {
        set_clock(time);
        start();
    }
    void wait_until_clock(const std::string& time) {
        // The wait is the distance on the game's own clock: from 20:30:03.5 to 20:49:55 it is
        // 1191.5 seconds.
        const int64_t then = platform::parse_moment(time + "+08:00").utc_milliseconds;
        game.wait(static_cast<double>(then - engine::now().utc_milliseconds) / 1000);
    }
    void away_until(const std::string& time) {
        game.run().to_background();
        wait_until_clock(time);
        game.run().to_foreground();
    }
};

TEST_F(Minor, OutsideTheHourCanOnlyQuit) {
    // 5 January 2026 is a Monday. The hour from 20:00 to 21:00 that lets this player in on Friday
    // the 2nd and Saturday the 3rd stays shut.
    start_at("2026-01-05T20:30:00");
    EXPECT_THAT(notice(), HasSubstr("您处于禁用时间段登陆"));
    // Loading the title directly shows that a change of scene does not open the game behind the
    // notice.
    game.driver().load_scene("Title");
    game.wait(3);
    EXPECT_FALSE(game_takes_taps());
    EXPECT_EQ(publisher::XPlayerPrefs::GetInt("APPSTART_TIMES"), 0) << "being turned away is no launch";
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Minor, IsLetOffOnlyByAnAdultsIdentity) {
    start_at("2026-01-02T12:00:00");
    press("ll_auth_switch");
    // The reply claims an adult but brings no token, so it must not count. The form stays open
    // after it and has to be closed by hand.
    answer_with(reply_of(R"({"isok":true,"accountType":4,"age":30,"token":""})"));
    submit(name, adult);
    game.wait(0.5);
    press("bt_close");
    EXPECT_FALSE(game_takes_taps()) << "after an answer without a token";

    answer_with(std::nullopt);
    press("ll_auth_switch");
    // Born on 1 January 2009 and so 17 on this day: the registration succeeds, yet the game stays
    // shut.
    submit(name, number_born("20090101"));
    game.wait(0.5);
    EXPECT_TRUE(game.shows_text("实名认证成功。"));
    EXPECT_FALSE(game_takes_taps());

    press("ll_auth_switch");
    submit(name, adult);
    game.wait(0.5);
    EXPECT_TRUE(game_takes_taps());
    // A fresh launch shows that the adult's identity has replaced the minor's on the device, and
    // not just for the session.
    start();
    EXPECT_EQ(notice(), "");
}

TEST_F(Minor, IsCountedDownToNineAcrossASpellInTheBackground) {
    start_at("2026-01-03T20:30:00");
    EXPECT_THAT(notice(), HasSubstr("每日20时至21时"));
    press("bt_tip_quit");
    EXPECT_TRUE(game_takes_taps());

    away_until("2026-01-03T20:49:55");
    // This look is at about 20:49:58 and the next at 20:50:05, so the count-down appears with ten
    // minutes left. At 9 minutes 55 seconds it reads 9, the minutes rounded down.
    game.wait(3);
    EXPECT_FALSE(game.shows_text("距防沉迷下线还剩"));
    game.wait(7);
    EXPECT_EQ(game.text_of("m_LabelCountDown"), "距防沉迷下线还剩:9分钟");
    EXPECT_FALSE(game.shows_text("温馨提醒")) << "the banner is off";
    EXPECT_THAT(game.look().controls,
                testing::Each(testing::Field(&platform::Seen::path, testing::Not(HasSubstr("AAK")))));

    away_until("2026-01-03T20:59:50");
    // With the game's time scale at zero the count must still follow the clock, or a paused game
    // would outlast the hour.
    engine::set_time_scale(0);
    game.wait(1.5);
    // At about 20:59:51.5 the label reads 10 or 11 seconds, so the count ends slightly after
    // 21:00. That is why the closing notice is looked for at 21:00:03.
    EXPECT_THAT(game.text_of("m_LabelCountDown"), testing::MatchesRegex("距防沉迷下线还剩:1[01]秒"));
    wait_until_clock("2026-01-03T20:59:59");
    EXPECT_EQ(notice(), "");
    wait_until_clock("2026-01-03T21:00:03");
    EXPECT_THAT(notice(), HasSubstr("您已处于禁用时间段"));
    EXPECT_FALSE(game.shows_text("距防沉迷下线还剩"));
    EXPECT_FALSE(game_takes_taps());
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Minor, TheCountDownCoversNothingToReadOrPressOnAnyScreenOrPanel) {
    // This replaces the fixture's beginner save and has to be written before the launch that reads
    // it.
    game.folder.write("SaveData", support::middling_record().to_json());
    // Nine minutes are left, so the count-down is up from the beginning. The whole way below has
    // to fit into them, because the count-down goes when the hour closes.
    start_at("2026-01-02T20:51:00");
    EXPECT_FALSE(game.shows_text("不会保存在本机")) << "nothing is asked here";
    press("bt_tip_quit");
    const auto expect_clear = [&](std::string_view where) {
        // The count-down must be on screen before its surroundings are judged, since
        // readable_under gives up without it. The path that ends in a slash leaves out the
        // count-down's own label.
        EXPECT_TRUE(game.shows_text("距防沉迷下线还剩:")) << where;
        EXPECT_THAT(readable_under("AAKCanvas/CountDown", "AAKCanvas/CountDown/"), testing::IsEmpty())
            << where;
    };
    // The next loop presses buttons on the screen that this one leaves open, so the last scene has
    // to be the one with those buttons.
    for (const char* scene : {"Title", "S_Tark_1", "G_Sushi", "G_Turi", "S_Serect"}) {
        game.driver().load_scene(scene);
        game.wait(4);
        expect_clear(scene);
    }
    // Each panel is checked while open and again once it is closed; Btn_Exit has to lead back, or
    // the next button is not found.
    for (const char* button : {"Btn_Open", "Btn_Turi", "Btn_Lvup", "Btn_Stroy", "Btn_Sakana", "Btn_Sushi",
                               "Btn_Gest", "Btn_Settings"}) {
        press(button);
        expect_clear(button);
        press("Btn_Exit");
        expect_clear(std::string("home, after ") + button);
    }

    // A day's way through the stall, and a trip's over the sea.
    press("Btn_Open");
    press("Btn_Auto");
    press("Btn_Start");
    game.wait_for_control("Readings/Btn_Exit");
    // Leaving in the middle of the day brings up a question, and Btn_1 answers it so that the
    // robot can go on serving.
    press("Readings/Btn_Exit");
    expect_clear("the stall's question");
    press("Btn_1");
    robot::StallRobot cook(game);
    // Not each day ends with an overtime offer, so this check runs only when the robot stops at
    // one.
    if (cook.serve_until_closed() == robot::StallRobot::Closing::overtime_offer)
        expect_clear("the overtime offer");
    cook.play_until_result();
    expect_clear("the day's result");
    cook.confirm_result();
    robot::depart(game, 0);
    // The robot calls this during the trip, so the check covers the way and not just its end.
    robot::fish_until_home(game, {.interruption = [&](const platform::Look& /*look*/) {
                               expect_clear("the sea, its offers and its result");
                               return false;
                           }});
}

TEST_F(Minor, TheCountDownStaysPutWhileTheCreditsRollBeneathIt) {
    start_at("2026-01-02T20:52:00");
    press("bt_tip_quit");
    game.driver().load_scene("S_Ending");
    const auto count_down = [this] {
        for (const auto& sprite : game.look().sprites) {
            if (sprite.path == "AAKCanvas/CountDown") return sprite.centre;
        }
        return engine::Vec2{};
    };
    game.wait(2);
    const engine::Vec2 place = count_down();
    // 120 looks a quarter of a second apart follow 30 seconds of credits. The places are compared
    // exactly, so a small drift fails too.
    for (int look = 0; look < 120; ++look) {
        game.wait(0.25);
        ASSERT_EQ(count_down(), place) << "after " << 2 + look * 0.25 << " s";
    }
}

TEST_F(Minor, TheHourIsTheServersNotTheDevices) {
    const auto limited_at = [](int64_t seconds) {
        return reply_of(R"({"isok":true,"accountType":2,"age":12,"restrictType":2,"saveTimeStamp":)" +
                        std::to_string(seconds) + "}");
    };
    const int64_t eight = platform::parse_moment("2026-01-02T20:00:00+08:00").utc_milliseconds / 1000;
    // The device stays near 20:30 while the reply's seconds decide: 19:59:59 is shut, 20:00:00 and
    // 20:59:50 are open, 21:00:01 is shut. The largest value must not overflow into the open hour.
    const std::pair<int64_t, bool> cases[] = {
        {eight - 1, false}, {eight, true}, {eight + 3590, true}, {eight + 3601, false}, {INT64_MAX, false}};
    for (const auto& [seconds, may_play] : cases) {
        answer_with(limited_at(seconds));
        start();
        EXPECT_EQ(game.shows_text("我已了解"), may_play) << seconds;
        EXPECT_EQ(game.has_control("ll_auth_switch"), !may_play) << seconds;
    }
}

TEST_F(Minor, ReadsTheServersTextsUnderOurOwnTitles) {
    // The message opens the notice, while the title "x" must not replace the game's own. The part
    // between the # signs stands for the minutes left.
    answer_with(reply_of(
        R"({"isok":true,"accountType":2,"restrictType":2,"Message":{"mentionTitle2":"x",)"
        R"("mentionMessage":"新规。","strictLoginMessage":"","strictRemainMessage":"还有#分钟#"}})"));
    start();
    EXPECT_THAT(notice(), testing::StartsWith("新规。您当前为未成年账号"));
    EXPECT_EQ(game.text_of("tv_title"), "健康游戏提示");
    press("bt_tip_quit");

    // The banner is off unless this is set, as the count-down's test above relies on.
    CommonConfig::getInstance().enablePopupTips = true;
    away_until("2026-01-02T20:45:30");
    // At about 20:45:40 there are 14 minutes 20 seconds left and the banner says 15. Half a second
    // later it is gone.
    game.wait(10);
    EXPECT_TRUE(game.shows_text("温馨提醒 : 还有15分钟"));
    game.wait(0.5);
    EXPECT_FALSE(game.shows_text("温馨提醒"));
}

TEST_F(Minor, StaysOutWhileTheServerFailsOrTalksNonsense) {
    const char* unreachable = "无法连接至账户服务器";
    const char* unverified = "无法验证实名信息";
    const std::pair<engine::HttpResponse, const char*> failures[] = {
        {{.status = 503}, unreachable},
        {{.outcome = engine::HttpResponse::Outcome::error}, unreachable},
        {{.outcome = engine::HttpResponse::Outcome::timed_out}, unreachable},
        {{.body = "<html>"}, unreachable},
        {reply_of("[]"), unreachable},
        {reply_of(std::string(100'000, ' ')), unreachable},
        {{.body = ""}, unreachable},
        {reply_of("\xff\xfe no JSON"), unreachable},
        {reply_of(std::string(40'000, '[')), unreachable},
        {reply_of(R"({"isok":true,"accountType":5})"), unverified},
        {reply_of(R"({"isok":true,"accountType":-1})"), unverified},
    };
    // The first start has to fail, because the loop needs a notice whose confirm button asks
    // again.
    answer_with(failures[0].first);
    start();
    for (const auto& [reply, text] : failures) {
        answer_with(reply);
        const size_t asked = server.requests().size();
        // Each press sends exactly one request and leaves a notice for the next round. Replies
        // that cannot be read count as an unreachable server; a readable one with an account type
        // of 5 or -1 counts as unverified.
        press("bt_tip_confirm");
        EXPECT_EQ(notice(), text) << reply.body.substr(0, 60);
        EXPECT_EQ(server.requests().size(), asked + 1);
        EXPECT_FALSE(game_takes_taps());
    }
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Minor, WhomTheServerRefusesRegistersAfreshAndStaysLimited) {
    // The second refusal has the text "true" where a boolean belongs. It is not converted, so even
    // account type 4 beside it does not help.
    const std::string refusals[] = {R"({"isok":false})", R"({"isok":"true","accountType":4})"};
    for (const std::string& refusal : refusals) {
        answer_with(reply_of(refusal));
        start();
        EXPECT_EQ(notice(), "无法验证实名信息") << refusal.substr(0, 60);
        const size_t asked = server.requests().size();
        press("bt_tip_confirm");
        EXPECT_THAT(notice(), HasSubstr("未实名账号"));
        EXPECT_EQ(server.requests().size(), asked) << "the refused identity is not offered again";
        EXPECT_FALSE(game_takes_taps());

        answer_with(std::nullopt);
        press("bt_tip_confirm");
        submit(name, minor);
        game.wait(0.5);
        EXPECT_THAT(notice(), HasSubstr("每日20时至21时"));
        EXPECT_FALSE(game_takes_taps());
    }

    answer_with(reply_of(R"({"isok":false})"));
    start();
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
    // The server still refuses, yet the registration notice comes up at once: the identity was
    // dropped with the refusal, not with the press on confirm.
    start();
    EXPECT_THAT(notice(), HasSubstr("未实名账号"));
}

TEST_F(Minor, WhoRegistersWhenTheServerKnowsNoTypeIsLoggedInAsTheNewIdentity) {
    // Account type 0 leads to the registration notice, as if nobody had registered on this device.
    answer_with(reply_of(R"({"isok":true,"accountType":0,"restrictType":2})"));
    start();
    EXPECT_THAT(notice(), HasSubstr("未实名账号"));
    answer_with(std::nullopt);
    press("bt_tip_confirm");
    submit(name, number_born("20140601"));
    game.wait(0.5);
    EXPECT_TRUE(game.shows_text("实名认证成功，当前帐号为16岁以下未成年用户"));
    EXPECT_THAT(notice(), HasSubstr("每日20时至21时"));
    press("bt_tip_quit");
    EXPECT_TRUE(game_takes_taps());

    // The hour must also close on a player who was logged in through the form and not at the
    // start.
    wait_until_clock("2026-01-02T21:00:03");
    EXPECT_THAT(notice(), HasSubstr("您已处于禁用时间段"));
    EXPECT_FALSE(game_takes_taps());
}

TEST_F(Minor, EachLoginIsOneLaunch) {
    // The empty entry logs in directly; the other goes through the registration first. Both have
    // to end with a count of 1.
    const std::optional<engine::HttpResponse> first_answers[] = {
        std::nullopt, reply_of(R"({"isok":true,"accountType":0,"restrictType":2})")};
    game.options.count_launches = true;
    for (const auto& first_answer : first_answers) {
        answer_with(first_answer);
        game.launch();
        // The counter is cleared after the launch but before the kit's first step, about three
        // seconds in. This is why start, which waits past that step, is not used.
        publisher::XPlayerPrefs::SetInt("APPSTART_TIMES", 0);
        game.wait(3.5);
        if (first_answer) {
            answer_with(std::nullopt);
            press("bt_tip_confirm");
            submit(name, minor);
        }
        game.wait(3);
        EXPECT_THAT(notice(), HasSubstr("每日20时至21时"));
        EXPECT_EQ(publisher::XPlayerPrefs::GetInt("APPSTART_TIMES"), 1) << first_answer.has_value();
    }
}

TEST_F(Minor, WaitsBehindTheWaitLayerForASlowServer) {
    answer_with(engine::HttpResponse{.status = 503});
    start();
    answer_with(std::nullopt);
    // Holding the reply freezes the game between request and answer. The screen then has no
    // controls at all, neither the game's nor the notice's.
    server.hold();
    game.tap("bt_tip_confirm");
    game.driver().frames(30);
    EXPECT_TRUE(game.shows_sprite("Spinner"));
    EXPECT_TRUE(game.look().controls.empty());
    server.release();
    press("bt_tip_quit");
    EXPECT_TRUE(game_takes_taps());
}

TEST_F(Minor, CanOnlyQuitWhenTheServerIsDown) {
    game.options.settings["anti_addiction_server"] = support::LoopbackServer::dead_address();
    start();
    EXPECT_EQ(notice(), "无法连接至账户服务器");
    // It is within the open hour, but without an answer the same button ends the game.
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Minor, PlaysFreelyFromTheEighteenthBirthday) {
    // The player was born on 1 June 2013, so this is the birthday itself, at an hour when a minor
    // would be turned away.
    start_at("2031-06-01T09:00:00");
    EXPECT_EQ(notice(), "");
    EXPECT_TRUE(game_takes_taps());
    // Counted after the first start as an adult: from then on a launch sends no request.
    const size_t asked = server.requests().size();
    start();
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(Minor, HearsOfAPaymentsLimitBeforeTheHostDoes) {
    struct Case {
        std::optional<engine::HttpResponse> reply;
        int amount;
        const char* notice;
        const char* heard;
    };
    const Case cases[] = {
        {std::nullopt, 50, nullptr, "allowed 0"},
        {std::nullopt, 51, "单次充值金额不得超过50元", "restrictType:1"},
        {reply_of(R"({"restrictType":2})"), 1, "不得超过200元人民币，您已超额", "restrictType:2"},
        {reply_of(R"({"restrictType":3})"), 1, "未满8岁的用户不能充值。\n8岁以上", "allowed 3"},
        {reply_of("no JSON"), 1, nullptr, "服务器数据错误"},
        {engine::HttpResponse{.status = 500}, 1, nullptr, "网络错误， 暂时无法访问"},
    };
    press("bt_tip_quit");
    for (const Case& one : cases) {
        std::string heard;
        answer_with(one.reply);
        DudeZodizavadEvu::checkPayLimit(
            one.amount,
            {[&](const auto& answer) { heard += "allowed " + std::to_string(answer.restrictType); },
             [&](const std::string& msg) { heard += msg; }});
        game.wait(0.5);
        // While a notice is open the host has heard nothing; the press on confirm releases the
        // callback. Without a notice it has been called by now.
        if (one.notice != nullptr) {
            EXPECT_THAT(notice(), HasSubstr(one.notice));
            EXPECT_EQ(heard, "");
            press("bt_tip_confirm");
        }
        EXPECT_EQ(heard, one.heard);
        EXPECT_TRUE(game_takes_taps());
    }
}

}  // namespace
}  // namespace com::tarvok::nbaddiction

/*
 * Follows the registration from the first notice to the stored identity: which names and numbers
 * the form accepts, what is sent, how failures show and what is left behind. Apart from the first
 * test, each starts on a device where nobody has registered, and goes through the form with press
 * and submit or with register_as. The clock stands in the minors' open hour, so a shut game here
 * comes from the missing registration. Several tests count the server's requests to show that none
 * was sent.
 */
#include <gmock/gmock.h>

#include "anti_addiction/dude_zodizavad_evu.h"
#include "anti_addiction/utils/unit_utils.h"
#include "anti_addiction/view/real_name_dialog.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/device.h"
#include "fixture.h"

namespace com::tarvok::nbaddiction {
namespace {

using testing::HasSubstr;
using testing::Not;
using Registration = InChina;

TEST(FormChecks, NamesAndNumbers) {
    for (const char* name : {"张三", "阿依·古丽"}) EXPECT_TRUE(utils::UnitUtils::checkName(name)) << name;
    // Refused are an empty name, a single character, and names with a digit, Latin letters or a
    // space inside.
    for (const char* name : {"", "张", "张3", "Zhang", "张 三"})
        EXPECT_FALSE(utils::UnitUtils::checkName(name)) << name;

    // The two numbers that begin with 0 and 9 carry a correct check character and fail on that
    // first digit alone. '|' lies 76 above '0', which is 10 modulo 11 like X, and ';' lies 11
    // above it, which counts as 0, so arithmetic without a test for digits would accept both.
    const std::pair<const char*, bool> numbers[] = {
        {"100000000000000005", true},
        {"10000000000000003X", true},
        {"10000000000000003x", true},
        {"100000000000000030", false},
        {"10000000000000003|", false},
        {"1000000000000000050", false},
        {"000000000000000001", false},
        {"900000000000000004", false},
        {"100000000000005", false},
        {"1000000000000000;5", false},
        {"", false},
    };
    for (const auto& [number, valid] : numbers)
        EXPECT_EQ(utils::UnitUtils::checkIdentify(number), valid) << number;
}

TEST_F(Registration, AnAdultIsAskedOnceAndNeverAgain) {
    game.launch();
    // The notice comes three seconds after the launch, so one look falls just before it and one
    // just after. start would already have waited past it.
    game.wait(2.9);
    EXPECT_EQ(notice(), "");
    game.wait(0.2);
    EXPECT_THAT(notice(), HasSubstr("未实名账号"));
    EXPECT_TRUE(game.shows_text("不会保存在本机"));
    EXPECT_FALSE(game_takes_taps());

    press("bt_tip_confirm");
    server.hold();
    // The name has a wide space before it and a plain one behind, the number a plain one before
    // it. The request checked below carries both without them.
    submit(std::string("　") + name + " ", " " + adult);
    EXPECT_TRUE(game.look().controls.empty()) << "under the wait layer";
    server.release();
    game.wait(0.5);
    EXPECT_TRUE(game.shows_text("实名认证成功，当前帐号为成年人用户"));
    EXPECT_TRUE(game_takes_taps());
    game.wait(4);
    EXPECT_FALSE(engine::find_by_name("AAKCanvas"));

    start();
    EXPECT_FALSE(engine::find_by_name("AAKCanvas"));
    // Born on 7 March 1990, with the birthday still to come in January 2026: 35 and not 36.
    EXPECT_EQ(DudeZodizavadEvu::getCurrentUser().value().age, 35);
    // One request for two launches: an adult's registration is not checked with the server again.
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].url, server.address() + "api/fcm/");
    EXPECT_EQ(json_in(server.requests()[0]), R"({"state": "register","cardNo": ")" + adult +
                                                 R"(","realName": "测试·玩家","bundleId": ")" +
                                                 engine::setting("package_id") + "\"}");

    // With the data gone the device counts as new, so the notice returns and its quit button ends
    // the game.
    DudeZodizavadEvu::DeleteData();
    start();
    press("bt_tip_quit");
    EXPECT_TRUE(game.run().ended());
}

TEST_F(Registration, TheBuiltInServerAnswersWhenNoneIsNamed) {
    // This removes both the server's address and the codeword, before the first launch reads them.
    game.options.settings.clear();
    register_as(minor);
    EXPECT_THAT(notice(), HasSubstr("您当前为未成年账号"));
}

TEST_F(Registration, NobodyAbroadIsAsked) {
    // The fixture's zh_CN is the locale that is asked; another region or a bare language is not.
    for (const char* locale : {"en_US", "zh_TW", "zh"}) {
        game.options.locale = locale;
        start();
        bool logged_in = false;
        // The result is read right after the call, so abroad the callback has to run before login
        // returns.
        DudeZodizavadEvu::login({[&](const auto& answer) { logged_in = answer.isok; }, nullptr});
        EXPECT_TRUE(logged_in) << locale;
        EXPECT_FALSE(engine::find_by_name("AAKCanvas")) << locale;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Registration, TheFormRefusesWhatIsMalformedWithoutAskingTheServer) {
    start();
    // The first pair has a bad name with a good number, the second a good name with a number one
    // digit short.
    for (const auto& [typed_name, number] : {std::pair("Tama", adult), {name, adult.substr(1)}}) {
        press("bt_tip_confirm");
        submit(typed_name, number);
        // The message has to outlast 3.5 seconds and go only when the form is left. bt_back
        // returns to the notice, from which the next round begins.
        game.wait(3.5);
        EXPECT_TRUE(game.shows_text("请输入有效姓名"));
        press("bt_back");
        game.wait(0.5);
        EXPECT_FALSE(game.shows_text("请输入有效姓名"));
    }
    EXPECT_FALSE(game_takes_taps());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Registration, AFailureLeavesTheFormOpenForAnotherTry) {
    const std::string token(32, 'a');
    // The server's own message is shown when it refuses. When it accepts but the token is too
    // short or the account type is 0 or 5, its "成功" must not appear, as nobody was registered.
    const std::pair<engine::HttpResponse, const char*> failures[] = {
        {{.status = 500}, "请确认网络情况"},
        {{.body = "<html>"}, "请确认网络情况"},
        {reply_of("no JSON"), "请确认网络情况"},
        {reply_of(R"({"isok":false})"), "请检查证件号"},
        {reply_of(R"({"isok":false,"msg":"今日次数已用完"})"), "今日次数已用完"},
        {reply_of(R"({"isok":true,"accountType":4,"token":"short","msg":"成功"})"), "请确认网络情况"},
        {reply_of(R"({"isok":true,"accountType":5,"token":")" + token + "\"}"), "请确认网络情况"},
        {reply_of(R"({"isok":true,"accountType":0,"age":30,"msg":"成功","token":")" + token + "\"}"),
         "该身份信息未能通过验证"},
    };
    start();
    press("bt_tip_confirm");
    // The form is filled in once; the rounds below press only the submit button, so the typed text
    // has to survive each failure.
    game.tap("et_name");
    game.driver().type(name);
    game.tap("et_identify");
    game.driver().type(adult);
    for (const auto& [reply, toast] : failures) {
        answer_with(reply);
        press("bt_sumbit");
        EXPECT_TRUE(game.shows_text(toast)) << toast;
        EXPECT_FALSE(game.shows_text("成功"));
        EXPECT_FALSE(DudeZodizavadEvu::getCurrentUser());
        // Several rounds expect the same words, so the last toast must be gone before the next
        // reply is judged.
        game.wait(4);
    }
    answer_with(std::nullopt);
    press("bt_sumbit");
    EXPECT_TRUE(game_takes_taps());
}

TEST_F(Registration, WhatIsTypedOrSentIsShownAsTheCharactersItIs) {
    const auto field_shows = [this](std::string_view field) {
        for (const auto& text : game.look().texts) {
            if (support::path_ends_with(text.path, std::string(field) + "/Text")) return text.content;
        }
        return std::string();
    };
    start();
    press("bt_tip_confirm");
    game.tap("et_name");
    // If the tags were taken as markup, they would vanish from the screen and change the text's
    // look.
    game.driver().type("<color=#ff0000>张三</color>");
    game.tap("et_identify");
    game.driver().type("<size=40>" + adult);
    // A line longer than its field shows its end.
    EXPECT_THAT(field_shows("et_name"), testing::EndsWith(">张三</color>"));
    EXPECT_THAT(field_shows("et_identify"), testing::EndsWith(">" + adult));

    answer_with(reply_of(R"({"isok":false,"msg":"<color=#ff0000>今日次数已用完</color>"})"));
    game.tap("et_name");
    // 30 backspaces are enough for either field: the name with its tags has 25 characters, the
    // number with its tag 27.
    for (int i = 0; i < 30; ++i) game.driver().post({engine::InputEvent::Kind::backspace});
    game.driver().type(name);
    game.tap("et_identify");
    for (int i = 0; i < 30; ++i) game.driver().post({engine::InputEvent::Kind::backspace});
    game.driver().type(adult);
    press("bt_sumbit");
    EXPECT_TRUE(game.shows_text("<color=#ff0000>今日次数已用完</color>"));
}

TEST_F(Registration, TheToastCoversNeitherTheStoryNorTheNotice) {
    // An empty record makes the story begin right after the registration, so its first text is on
    // screen together with the toast.
    game.folder.write("SaveData", "{}");
    register_as(minor);
    EXPECT_TRUE(game.shows_text("实名认证成功"));
    EXPECT_TRUE(game.shows_text("丢了工作的那天"));
    EXPECT_THAT(readable_under("AAKCanvas/Toasts/ToastView/Window", "AAKCanvas/Toasts/"), testing::IsEmpty());
}

TEST_F(Registration, AFormThatInsistsAsksBeforeItCloses) {
    register_as(adult);
    std::string heard;
    view::RealNameDialog::openRealNameDialog(
        view::e_DialogStrictType::ForceRealName, [&](bool /*isok*/, const auto& data) { heard = data->msg; },
        nullptr);
    // Closing only brings up a question. Cancel returns to the form without telling the caller,
    // and confirm closes it and reports the cancellation.
    press("bt_close");
    EXPECT_FALSE(game.has_control("bt_sumbit"));
    press("bt_cancel");
    EXPECT_EQ(heard, "");
    press("bt_close");
    press("bt_confirm");
    EXPECT_EQ(heard, "用户已取消");
    EXPECT_TRUE(game_takes_taps());
}

TEST_F(Registration, NameAndNumberReachNoLogAndNoFile) {
    testing::internal::CaptureStderr();
    start();
    engine::log::set_enabled(true);
    // The failing reply repeats name and number in plain text, so a log that quoted the body would
    // be caught.
    answer_with(engine::HttpResponse{.status = 500, .body = name + minor});
    press("bt_tip_confirm");
    submit(name, minor);
    game.wait(0.5);
    answer_with(std::nullopt);
    press("bt_sumbit");
    const std::string token = DudeZodizavadEvu::getCurrentUser().value().token;
    game.quit();

    std::string written = testing::internal::GetCapturedStderr();
    // Without this line in the log, the search below could pass on an empty one. The token in the
    // store shows in the same way that it was unscrambled correctly.
    ASSERT_THAT(written, HasSubstr("postHttpRegister isok"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.folder.path())) {
        if (file.is_regular_file()) written += game.folder.read(file.path());
    }
    written += unscrambled(game.folder.read("aak.dat"));
    ASSERT_THAT(written, HasSubstr("aak.user." + token));
    // Characters 6 to 13 of the number are the birth date, here 20130601, which must not appear on
    // its own either.
    const std::string birth_date = minor.substr(6, 8);
    // The last entry is the start of the encoded request, past the 7 characters of "params=",
    // since an encoded form would give the name away too.
    for (const std::string& secret : {{name}, minor, birth_date, server.requests()[0].form->substr(7, 60)}) {
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

TEST_F(Registration, GoesOnlyOverHttpsWhateverTheCaseOfItsScheme) {
    const std::string port = server.address().substr(std::string_view("https://").size());
    for (const char* scheme : {"HTTPS://", "Https://"}) {
        game.options.settings["anti_addiction_server"] = scheme + port;
        register_as(adult);
        EXPECT_TRUE(game.shows_text("实名认证成功")) << scheme;
        // The next round needs the registration notice again, which comes only on a device without
        // data.
        DudeZodizavadEvu::DeleteData();
    }
    EXPECT_EQ(server.requests().size(), 2U);

    // Not even to this machine: a proxy may listen there.
    for (const std::string& address : {"http://" + port, std::string("http://fcm.example.org/")}) {
        game.options.settings["anti_addiction_server"] = address;
        start();
        // This handler takes the place of a server at the plain address and fails the test if a
        // request reaches it. The refusal has to come from the game itself, with the form left
        // open.
        engine::serve(address, [](const auto& /*request*/) {
            ADD_FAILURE() << "the request left";
            return engine::HttpResponse();
        });
        press("bt_tip_confirm");
        submit(name, adult);
        game.wait(0.5);
        EXPECT_TRUE(game.shows_text("无法完成实名认证")) << address;
        EXPECT_TRUE(game.has_control("bt_sumbit"));
    }
    EXPECT_EQ(server.requests().size(), 2U);
}

}  // namespace
}  // namespace com::tarvok::nbaddiction

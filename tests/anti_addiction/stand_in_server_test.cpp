#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/services/crypto.h"
#include "fixture.h"
#include "platform/stand_in/anti_addiction_server.h"

namespace com::tarvok::nbaddiction {
namespace {

using Json = nlohmann::json;

class StandInServer : public InChina {
protected:
    StandInServer() { game.launch(); }

    static engine::HttpResponse post(const std::string& text) {
        return platform::stand_in::answer_as_anti_addiction_server(
            {"https://example.org/api/fcm/", "params=" + engine::url_escape(engine::base64_encode(text))});
    }
    // Needs an answer whose body decodes and parses. A request that is refused by its status goes
    // through post instead.
    static Json ask(const Json& request) {
        return Json::parse(engine::base64_decode(post(request.dump()).body).value());
    }
    static Json register_born(const std::string& date) {
        return ask({{"state", "register"}, {"cardNo", number_born(date)}, {"realName", name}});
    }
    static int pay(const std::string& token, int amount) {
        return ask({{"state", "checkpay"}, {"token", token}, {"amount", std::to_string(amount)}})
            .at("restrictType");
    }
    void restart_at(const std::string& time) {
        // The seed is the same at each restart, so a token drawn from it alone would come out
        // again.
        set_clock(time);
        game.options.seed = 1;
        game.launch();
    }
};

TEST_F(StandInServer, TakesTheAgeFromTheBirthDate) {
    struct Case {
        const char* born;
        int age, account_type;
    };
    // Ages count whole years up to 2 January 2026: who was born on 20180103 is still 7 that day,
    // and on 20180102 already 8. The account type steps up at 8, 16 and 18.
    for (const Case& one : {Case{"20260102", 0, 1},
                            {"20180103", 7, 1},
                            {"20180102", 8, 2},
                            {"20100103", 15, 2},
                            {"20100102", 16, 3},
                            {"20080229", 17, 3},
                            {"20080103", 17, 3},
                            {"20080102", 18, 4}}) {
        const Json answer = register_born(one.born);
        EXPECT_EQ(answer.at("age"), one.age) << one.born;
        EXPECT_EQ(answer.at("accountType"), one.account_type) << one.born;
    }
    // 29 February outside a leap year, month 13, day 0, the day after today, and a birth in 1800.
    for (const char* born : {"20090229", "20091301", "20090100", "20260103", "18000101"}) {
        EXPECT_EQ(register_born(born).at("isok"), false) << born;
    }
}

TEST_F(StandInServer, LetsMinorsInForOneHourOnThreeDays) {
    const std::string token = register_born("20130601").at("token");
    // The 2nd to the 4th of January 2026 are Friday to Sunday. The hour includes 20:00:00 and ends
    // before 21:00:00; 2 lets the player in and 1 does not.
    const std::pair<const char*, int> cases[] = {
        {"2026-01-01T20:30:00", 1}, {"2026-01-02T19:59:59", 1}, {"2026-01-02T20:00:00", 2},
        {"2026-01-03T20:59:59", 2}, {"2026-01-03T21:00:00", 1}, {"2026-01-04T20:30:00", 2},
        {"2026-01-05T20:30:00", 1},
    };
    for (const auto& [time, restrict_type] : cases) {
        restart_at(time);
        EXPECT_NE(register_born("19900307").at("token"), token) << "even from the same seed";
        EXPECT_EQ(ask({{"state", "login"}, {"token", token}}).at("restrictType"), restrict_type) << time;
    }
}

TEST_F(StandInServer, LimitsPaymentsByAgeAndMonth) {
    EXPECT_EQ(pay(register_born("20200101").at("token"), 1), 1);
    EXPECT_EQ(pay(register_born("19900307").at("token"), 5000), 0);
    for (const auto& [born, most] : {std::pair("20130601", 50), {"20090601", 100}}) {
        restart_at("2026-01-31T23:00:00");
        const std::string token = register_born(born).at("token");
        EXPECT_EQ(pay(token, most + 1), 1);
        EXPECT_EQ(pay(token, -most), 1);
        // Four payments of 50 or 100 fill the month's 200 or 400 exactly. Neither refused payment
        // may have counted: had -50 been added, the extra 1 below would still fit.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pay(token, most), 0);
        EXPECT_EQ(pay(token, 1), 2);
        restart_at("2026-02-01T00:00:00");
        EXPECT_EQ(pay(token, most), 0);
    }
}

TEST_F(StandInServer, KeepsNoDigitOfTheNumberAndReadsAnEarlierFile) {
    constexpr const char* file = "anti_addiction_server.json";
    const std::string token = register_born("20130601").at("token");
    EXPECT_THAT(game.folder.read(file), testing::HasSubstr(token));
    EXPECT_THAT(game.folder.read(file), testing::Not(testing::HasSubstr("130601")));
    EXPECT_EQ(ask({{"state", "login"}, {"token", token}}).at("age"), 12);

    // As an earlier version wrote it, with the birth date as it is.
    const std::string earlier(32, 'b');
    // Written while the game runs, and the next request already goes by it. The second entry has
    // its birth date as text, not as a number, so its token is no longer known.
    game.folder.write(file, Json{{earlier, {{"born", 20100131}, {"month", 202601}, {"paid", 190}}},
                                 {token, {{"born", "20130601"}}}}
                                .dump());
    // Born on 31 January 2010, so still 15 on the 2nd. At that age the month's limit is 200: after
    // 190, the 10 below fits and 1 more does not.
    EXPECT_EQ(ask({{"state", "login"}, {"token", earlier}}).at("age"), 15);
    EXPECT_EQ(ask({{"state", "login"}, {"token", token}}).at("isok"), false);
    EXPECT_THAT(game.folder.read(file), testing::Not(testing::HasSubstr("100131")));
    EXPECT_EQ(pay(earlier, 10), 0);
    EXPECT_EQ(pay(earlier, 1), 2);
}

TEST_F(StandInServer, RefusesStrangersAndNonsense) {
    EXPECT_EQ(ask({{"state", "login"}, {"token", "unknown"}}).at("isok"), false);
    EXPECT_EQ(pay("unknown", 1), 1);
    // An unknown token gets a proper answer that refuses; these cannot be read as a request at
    // all.
    for (const char* text : {"", "[]", R"({"state":"dance"})", R"({"state":"register","cardNo":7})"}) {
        EXPECT_EQ(post(text).status, 400) << text;
    }
}

}  // namespace
}  // namespace com::tarvok::nbaddiction

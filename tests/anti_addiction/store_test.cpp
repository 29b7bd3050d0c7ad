/*
 * Checks how saved preferences and the current user survive restarts, interrupted writes and
 * damaged files. Most tests put a prepared aak.dat or aak.dat~ into the game's folder, start the
 * game, and look at the notice shown, the values read or the file written back. A store without a
 * usable user must lead to the question for a real name, not to a crash or a silent pass.
 */
#include <cfloat>
#include <climits>

#include <gmock/gmock.h>

#include "anti_addiction/dude_zodizavad_evu.h"
#include "anti_addiction/utils/shared_preferences.h"
#include "fixture.h"

namespace com::tarvok::nbaddiction {
namespace {

using testing::HasSubstr;
using utils::SharedPreferences;
using Store = InChina;

/// The store of a device with one user, before scrambling.
std::string store_of(const std::string& token, int account_type, int64_t stamp = 0) {
    // The user is JSON within a JSON string, hence the escaped quotes. Order and spacing count, as
    // a saved file is compared with this text byte for byte.
    return R"({"StringData":[{"Key":"aak.userToken","Value":")" + token + R"("},{"Key":"aak.user.)" + token +
           R"(","Value":"{\"token\": \")" + token + R"(\",\"accountType\": )" + std::to_string(account_type) +
           R"(,\"onlineTime\": 1,\"payMonthNum\": 2,\"saveTimeStamp\": )" + std::to_string(stamp) +
           R"(,\"lastLoginDay\": 3,\"age\": 40}"}],"IntData":[],"FloatData":[],"BoolData":[]})";
}

const std::string token(32, 'a');

TEST_F(Store, KeepsItsFormatAndRecoversFromTheTemporaryFile) {
    // There is no aak.dat yet, so the user can come from the temporary file alone. Scrambling is
    // its own inverse here: unscrambled makes the file from the text and, below, the text from the
    // file.
    game.folder.write("aak.dat~", unscrambled(store_of(token, USER_TYPE_ADULT)));
    start();
    EXPECT_EQ(notice(), "");
    const int64_t stamp = DudeZodizavadEvu::getCurrentUser().value().saveTimeStamp;
    EXPECT_GT(stamp, game.options.screen.now.utc_milliseconds);
    EXPECT_EQ(unscrambled(game.folder.read("aak.dat")), store_of(token, USER_TYPE_ADULT, stamp));
    EXPECT_FALSE(game.folder.has("aak.dat~"));

    // Now aak.dat is whole, and the broken temporary file must not displace it.
    game.folder.write("aak.dat~", "half a write");
    start();
    EXPECT_EQ(notice(), "");
}

TEST_F(Store, ANumberThatDoesNotFitStopsAtItsLimitAndCostsNothingElse) {
    // 1e39 lies beyond both INT_MAX and FLT_MAX, which is about 3.4e38. Saving and launching again
    // shows that the limits themselves can be written and read back.
    game.folder.write("aak.dat", unscrambled(R"({"IntData":[{"Key":"n","Value":1e39}],)"
                                             R"("FloatData":[{"Key":"n","Value":1e39}]})"));
    game.launch();
    SharedPreferences::Save();
    game.launch();
    EXPECT_EQ(SharedPreferences::GetInt("n"), INT_MAX);
    EXPECT_EQ(SharedPreferences::GetFloat("n"), FLT_MAX);
}

TEST_F(Store, WithoutAUsableUserThePlayerIsAskedAgain) {
    const std::string bottomless =
        R"({"StringData":)" + std::string(300'000, '[') + std::string(300'000, ']') + "}";
    // In turn: a store that was never scrambled, an empty file, an array at the top, nesting deep
    // enough to exhaust a recursive parser's stack, a token of 33 characters instead of 32, and a
    // user of unknown type.
    for (const std::string& file :
         {store_of(token, USER_TYPE_ADULT), std::string(), unscrambled("[1]"), unscrambled(bottomless),
          unscrambled(store_of(token + "a", USER_TYPE_ADULT)),
          unscrambled(store_of(token, USER_TYPE_UNKNOWN))}) {
        game.folder.write("aak.dat", file);
        start();
        EXPECT_THAT(notice(), HasSubstr("未实名账号"));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Store, OneThatCannotBeWrittenLetsNobodyPastAndKeepsNobodyOut) {
    // A directory of that name keeps the file from being written.
    std::filesystem::create_directory(game.folder.path() / "aak.dat");
    register_as(adult);
    EXPECT_TRUE(game_takes_taps());
}

TEST_F(Store, TypedValuesSurviveARestart) {
    // A character beyond 16 bits, a backslash followed by the letter n, and a quote: each goes
    // wrong if escaped once too often or too seldom.
    const std::string text = "寿司🍣\\n\"";
    game.launch();
    SharedPreferences::SetString("key", "replaced");
    SharedPreferences::SetString("key", text);
    SharedPreferences::SetInt("key", -3);
    SharedPreferences::SetFloat("float", 0.1F);
    SharedPreferences::SetBool("bool", true);
    game.launch();
    // GetString finds the key whatever its case, while HasKey wants it exact.
    EXPECT_EQ(SharedPreferences::GetString("KEY"), text);
    EXPECT_FALSE(SharedPreferences::HasKey("KEY"));
    EXPECT_EQ(SharedPreferences::GetInt("key"), -3);
    EXPECT_EQ(SharedPreferences::GetFloat("float"), 0.1F);
    // One name may hold a value of each type, so "key" is listed twice, and DeleteKey removes
    // both.
    EXPECT_THAT(SharedPreferences::Keys(), testing::ElementsAre("key", "bool", "float", "key"));
    SharedPreferences::DeleteKey("key");
    SharedPreferences::DeleteFloat("float");
    game.launch();
    EXPECT_THAT(SharedPreferences::Keys(), testing::ElementsAre("bool"));
}

}  // namespace
}  // namespace com::tarvok::nbaddiction

/*
 * Plays the home scene as a player would and checks what reaches the platform: shares, recorded in
 * a journal, and store pages, kept in a list of opened URLs. Tests begin with start(), act on
 * controls and let game time pass before they look, because a share goes out some time after it is
 * asked for. The review tests also mark a review as due and load the scene again, since the
 * question is put on arrival.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/data/kihon.h"
#include "platform/stand_in/android_utilities.h"
#include "publisher/share/nimbra_native_share.h"
#include "publisher/share/review_manager.h"
#include "support/game.h"
#include "support/records.h"

namespace publisher {
namespace {

using foundation::Kihon;
using platform::stand_in::share_journal;
using testing::ElementsAre;

class Home : public testing::Test {
protected:
    void start() { game.start(support::beginner_record(), "S_Serect"); }
    void come_home_with_a_review_due() {
        Kihon::state().Review_Chk = true;
        game.driver().load_scene("S_Serect");
        game.wait(0.5);
    }
    /// The arguments of the journal's only share.
    std::vector<std::string> shared() const {
        // The whole journal is parsed as one JSON value, so a second entry would make this throw.
        // Call it only while a single share is recorded.
        return nlohmann::json::parse(game.folder.read(share_journal)).at("arguments");
    }
    int width_of(const std::string& picture) const {
        return engine::decode_sprite(game.folder.read(picture))->pixels.width;
    }

    support::TestGame game;
};

TEST_F(Home, TheShareButtonSharesOnePictureAndLiftsItsVeil) {
    start();
    const auto button = game.wait_for_control("BtnTweet");
    game.driver().tap(button.centre);
    // This tap comes while the first share is still under way and must not start another.
    game.driver().tap(button.centre);
    game.wait(0.8);
    EXPECT_FALSE(game.folder.has(share_journal));
    game.wait(1);

    EXPECT_THAT(shared(), ElementsAre("我在海边摆了个寿司摊，鱼都是自己钓的！\n#潮汐寿司摊",
                                      Kihon::TweetURL(), (game.folder.path() / "screenShot.png").string()));
    EXPECT_EQ(width_of("screenShot.png"), 576);
    EXPECT_TRUE(game.has_control("BtnTweet"));
}

TEST_F(Home, APictureThatCannotBeWrittenIsNotShared) {
    start();
    // A directory under the picture's name makes the write fail, because no file can be opened
    // there.
    std::filesystem::create_directory(game.folder.path() / "screenShot.png");
    game.wait_for_control("BtnTweet");
    game.tap("BtnTweet");
    game.wait(2);
    EXPECT_FALSE(game.folder.has(share_journal));
    EXPECT_TRUE(game.has_control("BtnTweet"));
}

TEST_F(Home, TheFrameworkSharesAPictureOrElseTheScreen) {
    start();
    const std::string file = "datas/screencapture.jpg";
    const engine::Sprite coin = engine::sprite("Sprite/UI/Coin");
    NimbraNativeShare::Instance().ShareTexture("", "words", "link", coin);
    game.wait(0.5);
    EXPECT_THAT(shared(), ElementsAre("words link", (game.folder.path() / file).string()));
    EXPECT_EQ(width_of(file), coin->pixels.width);

    NimbraNativeShare::Instance().ShareScreenShot("", "words", "link");
    game.wait(0.5);
    EXPECT_TRUE(game.folder.read(file).starts_with("\xff\xd8"));
    // The path is the one the coin was written to, so the new width shows that the screen has
    // replaced it.
    EXPECT_EQ(width_of(file), 576);
}

TEST_F(Home, ADueReviewStaysUnaskedInThisEditionOrWhenTheServerSaysSo) {
    // Each round leaves one reason for silence: first the edition, with the server's switch on,
    // then the server's switch, with the edition off.
    for (const bool edition : {true, false}) {
        game.options.overrides.edition = edition;
        start();
        foundation::Web_Data::state().Review_On = edition;
        come_home_with_a_review_due();
        EXPECT_TRUE(game.has_control("Btn_Open"));
        EXPECT_TRUE(Kihon::state().Review_Chk);
    }
}

TEST_F(Home, TheReviewQuestionLeadsToThanksOrToTheStore) {
    game.options.overrides = {.edition = false, .language = 1};
    start();
    come_home_with_a_review_due();
    EXPECT_FALSE(Kihon::state().Review_Chk);
    game.tap_label("No");
    game.tap_label("Close");
    EXPECT_TRUE(game.has_control("Btn_Open"));

    // The first question used up the mark, so it has to be set again.
    come_home_with_a_review_due();
    game.tap_label("Yes");
    game.tap_label("Write a review");
    EXPECT_TRUE(game.has_control("Btn_Open"));
    ReviewManager::Instance()->RequestReview();
    // The list covers the whole test, so the question answered with No must not have opened a
    // further address.
    EXPECT_THAT(game.platform().opened_urls,
                ElementsAre("https://store.example.org/details?id=org.example.tideside",
                            "market://details?id=org.example.tideside"));
}

TEST_F(Home, TheSettingsOpenTheReviewPanelInEveryLanguage) {
    for (int language = 1; language <= 5; ++language) {
        game.options.overrides = {.edition = false, .language = language};
        start();
        for (const char* button : {"BtnTweet", "Btn_Settings", "Btn_Review", "Btn_NG", "Btn_Open"}) {
            game.wait_for_control(button);
            game.tap(button);
        }
    }
}

}  // namespace
}  // namespace publisher

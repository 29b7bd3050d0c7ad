/*
 * Checks which calls the trackers make to the analytics service, read back as text from a journal.
 * The fixture launches the game and puts the calls of the launch aside in at_start; after that
 * take_calls() returns what has come since it was last called. Some tests speak to the shared
 * broadcast, which passes events on to its registered trackers, and others build a tracker of
 * their own to watch its Init() from the beginning.
 */
#include <gmock/gmock.h>

#include "engine/services/java.h"
#include "platform/stand_in/analytics.h"
#include "platform/stand_in/journal.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"
#include "publisher/trackers/nimbra_tracker_td.h"
#include "publisher/trackers/nimbra_tracker_tenjin.h"
#include "support/ads.h"

namespace publisher {
namespace {

using platform::stand_in::analytics_journal;
using testing::ElementsAre;
using testing::IsEmpty;

class Trackers : public testing::Test {
protected:
    void SetUp() override {
        game.launch();
        at_start = take_calls();
    }

    /// Without the backslashes of JSON within JSON.
    std::vector<std::string> take_calls() {
        auto calls = support::analytics_calls(game);
        // An argument that is itself JSON arrives with its quotes escaped; without the backslashes
        // the expected texts can be written plainly.
        for (auto& call : calls) std::erase(call, '\\');
        // Emptying the journal keeps a later expectation in the same test from seeing these calls
        // again.
        game.folder.write(analytics_journal, "");
        return calls;
    }
    static AddonBroadcast& trackers() { return NimbraTrackerMgr::Instance().GetPlugin(); }
    static std::string account() { return "android" + NBCoreUtils::GetDeviceCRC(); }

    support::TestGame game;
    std::vector<std::string> at_start;
};

TEST_F(Trackers, TheSessionStartsOnceBeforeAnythingElse) {
    // The launch may record more than this, and only the first three calls have a fixed place.
    // Were there fewer, resize() would add empty texts and the comparison would fail.
    at_start.resize(3);
    EXPECT_THAT(at_start,
                ElementsAre("setExceptionReports [true]", R"(startSession ["tideside-sushi","lomex8"])",
                            R"(registerAccount [")" + account() + R"(","ANONYMOUS","anonymous"])"));
    // The launch has already registered and started this tracker. A second copy would record the
    // event twice, and a second start would add another startSession.
    trackers().RegisterAddon<NimbraTrackerTD>();
    trackers().Init();
    trackers().OnRecordEvent("once");
    EXPECT_THAT(take_calls(), ElementsAre(R"(trackEvent ["once"])"));
}

TEST_F(Trackers, ABrokenConfigurationGivesEmptyIds) {
    engine::java::define(NBCoreUtils::JAVA_CLASS, "readTextFileFromAssets",
                         [](const auto&) { return "{broken}"; });
    // A new tracker is needed, because the shared one read its configuration at launch, before the
    // broken text was put in place.
    NimbraTrackerTD tracker;
    EXPECT_EQ(tracker.GetChannelID(), "lomex8");
    tracker.Init();
    EXPECT_EQ(tracker.GetChannelID(), "");
    EXPECT_EQ(take_calls().at(1), R"(startSession ["",""])");
}

TEST_F(Trackers, FailedAdsHaveTheirOwnParameters) {
    using enum ADAnalyticsType;
    // A failed banner or inst is reported as a success count of 0, but a failed video as a failure
    // count of 1.
    for (const auto type : {BANNER, INST, VIDEO}) trackers().OnRecordAdEvent(type, false);
    EXPECT_THAT(take_calls(), ElementsAre(R"(trackEvent ["adevent","banner","{"ad_banner_show_success":0}"])",
                                          R"(trackEvent ["adevent","inst","{"ad_inst_show_success":0}"])",
                                          R"(trackEvent ["adevent","video","{"ad_video_show_fail":1}"])"));
}

TEST_F(Trackers, OnlyARequestedOrderIsPaidAndOnlyOnce) {
    const TrackedPurchase purchase{"o1", "coins", 9.99F, "CNY", "wxpay"};
    // No request has been made for this order yet, so the success is dropped. Of the two successes
    // after the request only the first is reported, which leaves one orderPaid for three attempts.
    trackers().OnRecordPurchaseSuccess(purchase);
    trackers().OnRecordPurchaseRequest(purchase);
    trackers().OnRecordPurchaseSuccess(purchase);
    trackers().OnRecordPurchaseSuccess(purchase);
    // Amounts are in hundredths of the currency, so 9.99 becomes 999. The outer quotes belong to
    // the text, as the order is passed as a string that holds JSON.
    const std::string order =
        R"("{"id":"o1","amount":999,"currency":"CNY",)"
        R"("items":[{"id":"coins","category":"iap","name":"coins","unitPrice":999,"count":1}]}")";
    // The event needs the delimiter x, because its text contains a bracket followed by a quote,
    // which would end a plain raw string too early.
    EXPECT_THAT(
        take_calls(),
        ElementsAre(
            R"(placeOrder [")" + account() + R"(",)" + order + "]",
            R"x(trackEvent ["iapevent","coins","{"价格(元)":"0~10","货币单位":"CNY","支付方式":"wxpay"}"])x",
            R"(orderPaid [")" + account() + R"(","wxpay",)" + order + "]"));

    trackers().SetChargeRecordEnabled(false);
    trackers().OnRecordPurchaseRequest(purchase);
    EXPECT_THAT(take_calls(), IsEmpty());
}

TEST(PriceBands, BeginAtTheirRoundedLowerEdge) {
    // A price on an edge belongs to the band above it, so 30 gives 30~50. Rounding comes first:
    // 9.99 stays below 10, but 9.996 is 10.00 to two places and gives 10~30.
    for (const auto& [price, band] : std::map<float, std::string>{{9.99F, "0~10"},
                                                                  {9.996F, "10~30"},
                                                                  {30, "30~50"},
                                                                  {50, "50~100"},
                                                                  {100, "100~300"},
                                                                  {300, "300~500"},
                                                                  {500, "500~1000"},
                                                                  {999.99F, "500~1000"},
                                                                  {1000, "1000以上"}}) {
        EXPECT_EQ(price_band(price), band) << price;
    }
}

TEST_F(Trackers, AttributionConnectsOnEveryReturnAndReportsWhatEachStoreCanProve) {
    NimbraTrackerTenjin tracker;
    tracker.Init();
    game.run().to_background();
    game.run().to_foreground();
    EXPECT_THAT(take_calls(), ElementsAre("connect []", "connect []"));

    RawPurchaseDetailInfo raw(
        R"({"ProductId":"coins","ChannelRawPrice":"6.5","ChannelRawCurrency":"CNY","ChannelRawSku":"sku",
            "ChannelRawTransaction":"t","ChannelRawPurchaseData":"data","ChannelRawSignature":"signed"})");
    for (const char* channel : {"appstore", "googleplay", "lomex8"}) {
        raw.ChannelId = channel;
        tracker.report_transaction(raw, "coins");
        tracker.report_transaction(raw, "another product");
    }
    // Six reports leave two calls. The appstore sends the transaction without a signature,
    // googleplay sends the signature without the transaction, lomex8 sends nothing, and neither
    // does a product that differs from the purchase's own.
    EXPECT_THAT(take_calls(), ElementsAre(R"(transaction ["sku","CNY",1,6.5,"t","data",""])",
                                          R"(transaction ["sku","CNY",1,6.5,"","data","signed"])"));

    raw.ChannelId = "ios";
    // A price that is not a plain number is reported as 0.0 and the purchase is not lost. The
    // first must not be read as 1, and "nan" needs care because the standard number parsers accept
    // it.
    for (const char* no_price : {"1,280.00", "nan", ""}) {
        raw.ChannelRawPrice = no_price;
        tracker.report_transaction(raw, "coins");
        EXPECT_THAT(take_calls(), ElementsAre(R"(transaction ["sku","CNY",1,0.0,"t","data",""])"))
            << no_price;
    }
}

TEST_F(Trackers, TheJournalNeverOutgrowsItsLimit) {
    // These events hold 700,000 characters between them. The current file and the .old one must
    // each stay within the limit, and the newest event must survive the change from one to the
    // other.
    for (int i = 0; i < 70; ++i) trackers().OnRecordEvent(std::string(10'000, 'x'));
    trackers().OnRecordEvent("last");
    for (const std::string ending : {"", ".old"}) {
        EXPECT_LE(game.folder.read(analytics_journal + ending).size(), platform::stand_in::journal_limit);
    }
    EXPECT_EQ(take_calls().back(), R"(trackEvent ["last"])");
}

}  // namespace
}  // namespace publisher

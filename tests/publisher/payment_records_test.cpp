/*
 * Reads prices, subscriptions and subscription answers from JSON text and checks what is kept when
 * the text is broken or a member has the wrong type or range. A price table is dropped as a whole,
 * while a subscription skips the single members that it can't use.
 */
#include <gmock/gmock.h>

#include "publisher/core/framework_utils.h"
#include "publisher/payment/purchase_records.h"
#include "publisher/payment/subscription_records.h"

namespace publisher {
namespace {

using Date = SubscriptionDetail::Date;

TEST(PaymentRecords, APriceTableIsReadWholeOrNotAtAll) {
    const auto prices = GProductPrice::ParseJsonData(
        R"({"coins":{"ProductID":"coins","Price":6,"LocalizedPrice":"￥6","CurrencyType":"CNY"}})");
    const GProductPrice& price = prices.at("coins");
    EXPECT_EQ(price.ProductID + price.Price + price.LocalizedPrice + price.CurrencyType, "coins6￥6CNY");
    // In the last text row "a" is an object and row "b" a number; the one bad row empties the
    // whole table.
    for (const char* bad : {"", "{", "[1]", R"({"a":{},"b":3})"}) {
        EXPECT_THAT(GProductPrice::ParseJsonData(bad), testing::IsEmpty()) << bad;
    }
}

TEST(PaymentRecords, ASubscriptionTakesOnlyMembersOfTheRightType) {
    SubscriptionDetail detail("club");
    detail.UpdateState(SubscriptionStates::SUBSCRIPTION_PURCHASED);
    EXPECT_FALSE(detail.FromJson("[]"));
    EXPECT_FALSE(detail.FromJson("{"));
    // sku is a number and autoRenewing a string, so both keep their former values. state is 2^32 +
    // 13: cut to 32 bits it would read as 13, an expired subscription, so it is ignored and stays
    // 1.
    EXPECT_TRUE(detail.FromJson(R"({"sku":5,"transactionId":"t","state":4294967309,"freeTrial":true,
                                    "autoRenewing":"false","purchaseDateTicks":1767357000000})"));
    EXPECT_EQ(detail.ToJson(),
              R"({"productId":"club","sku":"club","transactionId":"t","originalTransactionId":"","state":1,)"
              R"("autoRenewing":true,"freeTrial":true,"introductoryPricePeriod":false,)"
              R"("purchaseDateTicks":1767357000000})");
    detail.UpdateState(SubscriptionStates::SUBSCRIPTION_CANCEL);
    EXPECT_FALSE(detail.IsAutoRenewing());
}

TEST(PaymentRecords, APurchaseDateBefore2000IsUnknown) {
    constexpr int64_t year_2000 = 946'684'800'000;
    const Date known{std::chrono::milliseconds(year_2000)};
    SubscriptionDetail detail;
    // The rows share one detail, so their order matters: 0 gives no date at first, but after a
    // known date it leaves that date in place, while a millisecond before 2000 clears it.
    for (const auto& [ticks, date] : std::vector<std::pair<int64_t, Date>>{
             {0, Date::min()}, {year_2000, known}, {0, known}, {year_2000 - 1, Date::min()}}) {
        detail.purchaseDateTicks = ticks;
        EXPECT_EQ(detail.GetPurchaseDate(), date) << ticks;
    }
}

TEST(PaymentRecords, TheLastDetailOfASuccessfulAnswerCounts) {
    auto answer = FrameworkUtils::JsonDeserialize<SubscriptionResponseData>(
        R"({"code":0,"result":[{"productId":"club","state":1},{"productId":"club","state":13}]})");
    EXPECT_TRUE(answer.value().GetDetailByProductId("club").value().IsExpired());
    EXPECT_FALSE(answer->GetDetailByProductId("Club"));
    answer->code = 1;
    EXPECT_FALSE(answer->GetDetailByProductId("club"));
}

}  // namespace
}  // namespace publisher

/*
 * Buys, restores, logs in and asks for prices through the payment managers, and checks who is
 * answered, how often and with what. A purchase goes from a manager to a method of the Java
 * library, whose message comes back and ends in a success or failure callback. The fixture's
 * callbacks put labelled texts into one shared list, so a test can compare the answers and their
 * order. Some tests press the buttons of the till; others replace a library method and post its
 * messages themselves. The waits between the steps give those messages time to arrive.
 */
#include <gmock/gmock.h>

#include "engine/services/java.h"
#include "publisher/payment/android_config.h"
#include "publisher/payment/game_channel_facade.h"
#include "publisher/payment/game_iap_manager.h"
#include "publisher/payment/nimbra_payment_pc_stub_mgr.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"
#include "publisher/trackers/nimbra_tracker_tenjin.h"
#include "support/ads.h"
#include "support/records.h"

namespace publisher {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::string coins = GameProducts::item1;
const std::string more_coins = GameProducts::item2;

class Payments : public testing::Test {
protected:
    void SetUp() override { game.start(support::beginner_record()); }

    // The action writes into this fixture, so it may run only while the test lives.
    TextAction note(const std::string& what) {
        return [this, what](const std::string& text) { answers.push_back(what + ": " + text); };
    }
    PaymentDelegate note_message(const std::string& what) {
        return [noted = note(what)](const IPaymentCallbackMsg& message) { noted(message.GetMsg()); };
    }
    void buy(const std::string& buyer, const std::string& id = coins) {
        GameIAPManager::BuyItem(id, note(buyer + " paid"), note(buyer + " failed"));
    }
    // The till does not open at once, so this waits for its button first and afterwards gives the
    // answer time to come back.
    void at_the_till(const char* button) {
        game.wait_for_control(button);
        game.tap(button);
        game.wait(0.1);
    }
    void library_says(const char* message, const std::string& text) {
        engine::java::post("NimbraPaymentAndroidMgr", message, text);
        game.wait(0.1);
    }
    static void replace_method(const char* method,
                               std::function<engine::java::Value(const engine::java::Arguments&)> body) {
        engine::java::define(AndroidConfig::MGR_CLASS_NAME, method, std::move(body));
    }
    // Empties the list as it returns it, so a later check sees only what came after.
    std::vector<std::string> take_answers() { return std::exchange(answers, {}); }
    // While a purchase is open its overlay keeps Btn_Start out of reach, which is taken here as
    // the sign of waiting.
    bool waiting() const { return !game.has_control("Btn_Start"); }
    static NimbraPaymentMgr& service() { return NimbraPaymentMgr::Instance(); }

    support::TestGame game;
    std::vector<std::string> answers;
};

TEST_F(Payments, TheStartRegistersTheTableAndLearnsThePrices) {
    GameIAPManager::Init();
    EXPECT_EQ(service().GetProductDictionary().size(), 6U);
    EXPECT_EQ(service().GetLocalPrice(more_coins).Price, "12.00");
    // An unknown id is answered with a product whose id is the text "null", not with an error.
    EXPECT_EQ(service().GetLocalPrice("unknown").ProductID, "null");

    GameChannelFacade::RequestNetworkPrice(note("replaced"));
    // Asked before the first request is answered, and takes the place of its callback, which is
    // why "replaced" must not turn up.
    GameIAPManager::RequestNetworkPrice([&] { answers.push_back(GameIAPManager::GetPriceLabelByIndex(0)); });
    game.wait(0.1);
    EXPECT_THAT(answers, Contains("￥6.00 CNY"));
    EXPECT_THAT(answers, testing::Not(Contains(StartsWith("replaced"))));

    library_says("OnPriceGetCallback", "{not prices}");
    EXPECT_EQ(service().GetLocalPrice(more_coins).Price, "12.00");
}

TEST_F(Payments, APaidPurchaseIsAnsweredOnceAndTracked) {
    buy("A", "ORG.EXAMPLE.TIDESIDE.COINS1");
    EXPECT_TRUE(waiting());
    at_the_till("Btn_Pay");
    EXPECT_FALSE(waiting());
    EXPECT_THAT(support::analytics_calls(game),
                AllOf(Contains(StartsWith("placeOrder")),
                      Contains(AllOf(StartsWith("orderPaid"), HasSubstr("alipay"), HasSubstr("600")))));

    // Reports the same product as paid once more. The buyer has been answered already, so no
    // second "A paid" may follow.
    library_says("OnProcessPurchaseCallback", coins + ",9000,again");
    EXPECT_THAT(answers, ElementsAre("A paid: " + coins));
}

TEST_F(Payments, EveryFailureAnswersTheBuyerAndLiftsTheOverlay) {
    // Takes the list as it checks it, so each step must bring exactly one answer of its own, and
    // the overlay must be gone before the next step.
    const auto expect_failure = [&](const std::string& text) {
        game.wait(0.3);
        EXPECT_THAT(take_answers(), ElementsAre(StartsWith("A failed: " + text)));
        EXPECT_FALSE(waiting()) << text;
    };
    game.platform().network = false;
    buy("A");
    expect_failure("Network Error");
    game.platform().network = true;

    buy("A");
    at_the_till("Btn_Pay_Cancel");
    expect_failure(coins + ",6001,");

    buy("A", "unknown");
    expect_failure("IAPProdcutItem is null, check your productId: unknown");
    GameIAPManager::BuyItem(static_cast<E_ITEMIAPType>(6), nullptr, note("A failed"));
    expect_failure("[6001]");
    service().BuyProduct("unknown", nullptr, note_message("A failed"));
    expect_failure("error: please try AddProducts");
    GameChannelFacade::BuyItem("unknown", true, nullptr, note_message("A failed"));
    expect_failure("Item not avaliable.");
    // A manager fresh in the scene has had no SetEnvironment, so it refuses the purchase, but it
    // must still answer the buyer.
    engine::scene().add_child("Unready").add<NimbraPaymentMgr>().BuyProduct(coins, nullptr,
                                                                            note_message("A failed"));
    expect_failure("error: Please SetEnvironment first.");

    // The library now takes the order and stays silent, which leaves the answer to the messages
    // posted below.
    replace_method("PurchaseItem", [](const auto&) { return engine::java::Value(); });
    // A success message has three parts, such as the product id, 9000 and 1. An empty text, a
    // missing third part and an id that is not registered all count as failures, and the buyer
    // gets the text of the message.
    for (const auto& [message, text] : std::vector<std::pair<const char*, std::string>>{
             {"OnPurchaseFailedCallback", "no wallet"},
             {"OnProcessPurchaseCallback", ""},
             {"OnProcessPurchaseCallback", coins + ",9000"},
             {"OnProcessPurchaseCallback", "unknown,9000,1"},
         }) {
        buy("A");
        // Lets the order reach the library before its answer is posted.
        game.wait(0.3);
        library_says(message, text);
        expect_failure(text);
    }

    // An exception from the Java side must become a failure answer too, or the buyer would be left
    // waiting.
    replace_method("PurchaseItem",
                   [](const auto&) -> engine::java::Value { throw engine::java::Error("crashed"); });
    buy("A");
    expect_failure("crashed");
}

TEST_F(Payments, ASecondPurchaseFailsAtOnceAndTheFirstKeepsItsAnswer) {
    const std::string refusal = std::string(" failed: ") + purchase_under_way;
    buy("A");
    // B asks before the till is open and C after it; D goes straight to the service, past
    // GameIAPManager. All three meet the same refusal.
    buy("B", more_coins);
    game.wait_for_control("Btn_Pay");
    buy("C");
    service().BuyConsumable(purchase_options(coins, true, note_message("D paid"), note_message("D failed")));
    EXPECT_THAT(take_answers(), ElementsAre("B" + refusal, "C" + refusal, "D" + refusal));
    // The refusals must not lift the overlay, which belongs to A's purchase.
    EXPECT_TRUE(engine::find_by_name("_Nimbra_ModelWait"));

    at_the_till("Btn_Pay");
    EXPECT_THAT(answers, ElementsAre("A paid: " + coins));
    EXPECT_FALSE(waiting());
}

TEST_F(Payments, APendingPaymentMayStillSucceedButNeverAnswersAnotherBuyer) {
    std::vector<std::string> orders;
    replace_method("PurchaseItem", [&](const auto& arguments) {
        return orders.emplace_back(std::get<std::string>(arguments.at(0)));
    });
    buy("A");
    game.wait(0.3);
    EXPECT_THAT(orders, ElementsAre(coins + "," + coins + "," + coins + ",true,"));
    // 8000 answers A with a failure, but 9000 for the same product may still follow, and then A is
    // answered a second time, now with success.
    library_says("OnProcessPurchaseCallback", coins + ",8000,1");
    library_says("OnProcessPurchaseCallback", coins + ",9000,1");
    EXPECT_THAT(take_answers(), ElementsAre(StartsWith("A failed"), StartsWith("A paid")));

    buy("B", more_coins);
    game.wait(0.3);
    // This success is for coins, while B is waiting for more_coins. Taking it as B's would hand
    // over something that B has not paid for.
    library_says("OnProcessPurchaseCallback", coins + ",9000,2");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(waiting());
}

TEST_F(Payments, ABuyerMayBuyAgainFromItsAnswer) {
    // Buys again from inside the callback. The first purchase must be closed before its buyer is
    // told, or B would be refused as a second purchase under way.
    GameIAPManager::BuyItem(
        E_ITEMIAPType::item1, [&](const std::string&) { buy("B", more_coins); }, nullptr);
    at_the_till("Btn_Pay");
    EXPECT_TRUE(waiting());
    at_the_till("Btn_Pay");
    EXPECT_THAT(answers, ElementsAre("B paid: " + more_coins));
}

TEST_F(Payments, WhatWasBoughtForGoodIsRestoredOnALaterRun) {
    service().AddProducts({"no_ads", E_GameStoreConsumable::NonConsumable});
    service().BuyProduct("no_ads", note_message("paid"), nullptr);
    at_the_till("Btn_Pay");
    EXPECT_THAT(answers, ElementsAre(StartsWith("paid: no_ads,9000,")));
    game.restart();

    std::vector<std::vector<std::string>> restored;
    const auto restore = [&] {
        GameIAPManager::RestorePurchase([&](const auto& ids) { restored.push_back(ids); });
        game.wait(0.6);
    };
    restore();
    // Only the text "true" counts: b says "false" and c is a boolean, so z and a remain, in the
    // order of the message and not sorted.
    library_says("OnRestoreCallback", R"({"z":"true","b":"false","c":true,"a":"true"})");
    library_says("OnRestoreCallback", "{rubbish}");
    game.platform().network = false;
    restore();
    EXPECT_THAT(restored, ElementsAre(ElementsAre("no_ads"), ElementsAre("z", "a"), IsEmpty()));
}

TEST_F(Payments, LoginsAndSubscriptionsAreAnsweredOnce) {
    GameChannelFacade::Login(note("in"), note("out"));
    service().GetSubscriptionDetails(
        [&](const auto& response) { answers.emplace_back(response ? "details" : "none"); });
    game.wait(0.1);
    // Both requests have been answered by now, so these late messages must reach nobody.
    library_says("OnLoginFailed", "late");
    library_says("OnSubscriptionDetailResponse", "{late}");
    game.platform().network = false;
    GameChannelFacade::Login(note("in"), note("out"));
    game.wait(0.1);
    EXPECT_THAT(answers, ElementsAre("in: guest", "details", "out: 6002"));
}

TEST_F(Payments, TheAttributionTrackerReportsTheStoresOwnRecord) {
    NimbraTrackerMgr::Instance().GetPlugin().RegisterAddon<NimbraTrackerTenjin>();
    // The sku and price here differ from the table's, so the expected transaction with "sku" and
    // 6.5 can come only from this record. The price is text in the record and a number in the
    // report.
    replace_method("FindRawPurchaseDetailInfoByCpOrder", [](const auto&) {
        return R"({"ChannelId":"googleplay","ChannelRawPrice":"6.5","ChannelRawSku":"sku","ProductId":")" +
               coins + "\"}";
    });
    buy("A");
    at_the_till("Btn_Pay");
    EXPECT_THAT(support::analytics_calls(game), Contains(R"(transaction ["sku","",1,6.5,"","",""])"));
}

TEST_F(Payments, TheEditorGrantsWhatIsRegistered) {
    // Takes effect with the restart. No till button is pressed afterwards, as the editor grants a
    // registered product by itself.
    game.options.editor = true;
    game.restart();
    buy("A");
    game.wait(0.3);
    EXPECT_THAT(answers, ElementsAre("A paid: " + coins));
    EXPECT_FALSE(waiting());
}

TEST_F(Payments, TheStubSellsThroughItsDialog) {
    IPaymentMgr& stub = NimbraPaymentPCStubMgr::Instance();
    // The second Init() must not announce "ready" again.
    for (int i = 0; i < 2; ++i) stub.Init([&] { answers.emplace_back("ready"); });
    const auto buy_from_stub = [&](const std::string& id) {
        stub.BuyConsumable(purchase_options(id, true, note_message("paid"), note_message("failed")));
        game.wait(0.1);
    };
    buy_from_stub("unknown");
    EXPECT_FALSE(waiting());
    for (const char* button : {"DialogPanel/ButtonOK", "DialogPanel/ButtonCancel"}) {
        buy_from_stub(coins);
        EXPECT_EQ(game.text_of("DialogMessage"), "Buy " + coins + " ?");
        game.tap(button);
        EXPECT_FALSE(waiting());
    }
    EXPECT_THAT(answers, ElementsAre("ready", "failed: product not found", "paid: ", "failed: "));
}

TEST_F(Payments, TheLibrarysConfigurationFallsBackOnItsDefaults) {
    AndroidConfig android;
    android.ReadConfig("\uFEFF{\"WXPAY_APP_ID\":\"wx\",\"ACTIVE_ALIPAY\":false}");
    EXPECT_THAT(android.Config, testing::FieldsAre("wx", "", "", "", false, true, false));
    // Reading again starts from the defaults: the empty text turns ACTIVE_ALIPAY back on and drops
    // "wx" instead of keeping what was read before.
    android.ReadConfig("");
    EXPECT_THAT(android.Config, testing::FieldsAre("", "", "", "", true, true, false));
}

}  // namespace
}  // namespace publisher

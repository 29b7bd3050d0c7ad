#include "platform/stand_in/payment_library.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/java.h"
#include "engine/services/preferences.h"

namespace platform::stand_in {
namespace {

namespace java = engine::java;
using java::Arguments;
using Json = nlohmann::json;

constexpr const char* bridge_class = "com.tarvok.nimbra_payment_java.PaymentBridge";
constexpr const char* inventory_key = "payment-inventory";
constexpr const char* currency = "CNY";
constexpr int till_order = 940;

/// The store's own price list, in yuan.
const std::map<std::string, std::string> prices{
    {"org.example.tideside.coins1", "6.00"},  {"org.example.tideside.coins2", "12.00"},
    {"org.example.tideside.coins3", "18.00"}, {"org.example.tideside.coins4", "30.00"},
    {"org.example.tideside.coins5", "68.00"}, {"org.example.tideside.coins6", "128.00"}};

struct Order {
    std::string number;
    std::string product;
    std::string name;
    bool consumable = true;

    std::string price() const { return prices.contains(product) ? prices.at(product) : "0.00"; }
};

/// This run's paid orders, by number.
std::map<std::string, Order>& paid_orders() {
    return engine::per_run<std::map<std::string, Order>>();
}

/// What has been bought for good, as the answer to a restore has it.
Json inventory() {
    const Json stored = Json::parse(engine::preferences().get_text(inventory_key), nullptr, false);
    return stored.is_object() ? stored : Json::object();
}

void answer(const char* message, std::string text) {
    java::post("NimbraPaymentAndroidMgr", message, std::move(text));
}

void settle(const Order& order, bool accepted) {
    const bool paid = accepted && engine::network_reachable();
    if (paid) paid_orders()[order.number] = order;
    if (paid && !order.consumable) {
        Json owned = inventory();
        owned[order.product] = "true";
        engine::preferences().set(inventory_key, owned.dump());
    }
    const char* result = paid ? "9000" : accepted ? "6002" : "6001";
    answer("OnProcessPurchaseCallback", fmt::format("{},{},{}", order.product, result, order.number));
}

void show_till(const Order& order, const Translate& translate) {
    engine::Object& till = add_overlay("Till", till_order);
    add_blocker(till, engine::black.with_alpha(0.3F));
    add_image(till, "Sprite/UI/Card", {}, {240, 184});
    add_text(till, "Title", translate("Till_Title"), {0, 68}, {212, 22}, {.size = 15});
    add_text(till, "Product", order.name, {0, 42}, {212, 26}, {.size = 11});
    add_text(till, "Price", "￥" + order.price(), {0, 12}, {212, 32},
             {.size = 24, .color = engine::Color::hex(0xdc4049)});
    add_text(till, "Note", translate("Till_Note"), {0, -22}, {212, 28}, {.size = 10});
    const auto close = [&till, order](bool accepted) {
        return [&till, order, accepted] {
            till.destroy();
            settle(order, accepted);
        };
    };
    add_button(till, "Btn_Pay_Cancel", translate("Till_Cancel"), {-55, -62}, {102, 34}, close(false));
    add_button(till, "Btn_Pay", translate("Till_Pay"), {55, -62}, {102, 34}, close(true));
}

/// The text is the product's id, name and description, and whether it is consumable, each before a comma.
void take_order(const std::string& text, const Translate& translate) {
    const auto fields = engine::utf8::split(text, ',');
    if (fields.size() < 5) return answer("OnPurchaseFailedCallback", "bad order: " + text);
    const Order order{engine::random::hex(16), fields[0], fields[1], fields[fields.size() - 2] == "true"};
    answer("OnRequestPurchaseCallback", fmt::format("{},{},dopurchase,alipay", order.number, order.product));
    show_till(order, translate);
}

std::string price_table() {
    Json table = Json::object();
    for (const auto& [id, price] : prices)
        table[id] = {{"ProductID", id},
                     {"Price", price},
                     {"LocalizedPrice", "￥" + price},
                     {"CurrencyType", currency}};
    return table.dump();
}

std::string raw_detail(const std::string& number) {
    if (!paid_orders().contains(number)) return "";
    const Order& order = paid_orders().at(number);
    return Json{{"ChannelId", "alipay"},          {"ProductId", order.product},
                {"CpOrderNumber", number},        {"ChannelRawPrice", order.price()},
                {"ChannelRawCurrency", currency}, {"ChannelRawTransaction", number},
                {"ChannelRawSku", order.product}}
        .dump();
}

/// Defines a method that returns nothing.
void define_command(const char* method, std::function<void(const Arguments&)> body) {
    java::define(bridge_class, method, [body = std::move(body)](const Arguments& arguments) {
        body(arguments);
        return java::Value();
    });
}

const std::string& text(const Arguments& arguments, size_t index = 0) {
    return std::get<std::string>(arguments.at(index));
}

}  // namespace

void install_payment_library(const Translate& translate) {
    java::define(bridge_class, "GetInstance", [](const Arguments&) { return bridge_class; });
    java::define(bridge_class, "GetNetworkAndIMEI",
                 [](const Arguments&) { return engine::network_reachable(); });
    java::define(bridge_class, "FindRawPurchaseDetailInfoByCpOrder",
                 [](const Arguments& arguments) { return raw_detail(text(arguments)); });
    java::define(bridge_class, "ReadTextFileFromAssets", [](const Arguments& arguments) {
        return engine::read_resource(text(arguments)).value_or("");
    });

    // There is no account to set up, and all of it is a sandbox.
    for (const char* method : {"InitPlugin", "SetEnvironment", "EnablePaymentSandbox"})
        define_command(method, [](const Arguments&) {});

    define_command("Login", [](const Arguments&) {
        engine::network_reachable() ? answer("OnLoginComplete", "guest") : answer("OnLoginFailed", "6002");
    });
    define_command("GetPriceTable", [](const Arguments&) { answer("OnPriceGetCallback", price_table()); });
    define_command("PurchaseItem",
                   [translate](const Arguments& arguments) { take_order(text(arguments), translate); });
    define_command("RestorePurchase",
                   [](const Arguments&) { answer("OnRestoreCallback", inventory().dump()); });
    define_command("SaveInventory", [](const Arguments&) { engine::preferences().save(); });
    define_command("GetSubscriptionDetails", [](const Arguments&) {
        answer("OnSubscriptionDetailResponse", R"({"code":0,"result":[]})");
    });
    define_command("ShowAlartDialog", [translate](const Arguments& arguments) {
        show_alert(text(arguments, 0), text(arguments, 1), translate);
    });
}

}  // namespace platform::stand_in

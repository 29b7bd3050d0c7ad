#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace publisher {

enum class E_GameStoreConsumable { Consumable, NonConsumable, Subscription };

/// Something that the game offers for sale.
struct GameStoreProduct {
    GameStoreProduct(const std::string& id, E_GameStoreConsumable kind)
        : GameStoreProduct(id, id, id, kind) {}
    GameStoreProduct(std::string id, std::string name, std::string description, E_GameStoreConsumable kind);

    std::string ProductID;
    std::string ProductName;
    std::string ProductDesc;
    bool Consumable;
};

/// What the payment service says about how a purchase ended.
class IPaymentCallbackMsg {
public:
    virtual ~IPaymentCallbackMsg() = default;
    virtual std::string GetMsg() const = 0;
};

/// A message that is just its text.
class PaymentCallbackMsg : public IPaymentCallbackMsg {
public:
    explicit PaymentCallbackMsg(std::string text = "") : tMsg(std::move(text)) {}
    std::string GetMsg() const override { return tMsg; }

private:
    std::string tMsg;
};

using PaymentDelegate = std::function<void(const IPaymentCallbackMsg&)>;

/// A request to buy. Its success action is the delegate of the product's kind.
struct GameStorePurchaserOptions {
    std::string product;
    PaymentDelegate consumableDelegate;
    PaymentDelegate nonconsumableDelegate;
    PaymentDelegate failDelegate;
};

/// A product's price, as the payment library gives it.
struct GProductPrice {
    GProductPrice() = default;
    GProductPrice(std::string id, const std::string& price, std::string currency);

    /// For a product whose price is not known.
    static GProductPrice GetDefaultPrice() { return {"null", "0", "CNY"}; }
    /// By product id. Empty, with an error in the log, for a text that cannot be read.
    static std::map<std::string, GProductPrice> ParseJsonData(std::string_view json);

    std::string ProductID;
    std::string Price;
    std::string LocalizedPrice;
    std::string CurrencyType;
};

/// A store's own record of an order.
struct RawPurchaseDetailInfo {
    RawPurchaseDetailInfo() = default;
    /// All empty for an empty text. Throws for one that is no such record.
    explicit RawPurchaseDetailInfo(std::string_view json);

    std::string ChannelId;
    std::string ProductId;
    std::string CpOrderNumber;
    std::string ChannelRawPrice;
    std::string ChannelRawCurrency;
    std::string ChannelRawTransaction;
    std::string ChannelRawSku;
    std::string ChannelRawPurchaseData;
    std::string ChannelRawSignature;
};

void from_json(const nlohmann::json& json, GProductPrice& price);
void from_json(const nlohmann::json& json, RawPurchaseDetailInfo& detail);

}  // namespace publisher

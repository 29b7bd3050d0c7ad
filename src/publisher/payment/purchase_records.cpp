/*
 * Fills the product, price and order records, the last two from JSON text. Both parsers go through
 * JsonDeserialize, which relies on the from_json functions at the end; they differ in that a price
 * table that cannot be read becomes an empty map, while an order record lets the exception out.
 */
#include "publisher/payment/purchase_records.h"

#include "engine/core/log.h"
#include "publisher/core/framework_utils.h"

namespace publisher {

GameStoreProduct::GameStoreProduct(std::string id, std::string name, std::string description,
                                   E_GameStoreConsumable kind)
    : ProductID(std::move(id)),
      ProductName(std::move(name)),
      ProductDesc(std::move(description)),
      Consumable(kind == E_GameStoreConsumable::Consumable) {}

GProductPrice::GProductPrice(std::string id, const std::string& price, std::string currency)
    : ProductID(std::move(id)), Price(price), LocalizedPrice(price), CurrencyType(std::move(currency)) {}

std::map<std::string, GProductPrice> GProductPrice::ParseJsonData(std::string_view json) {
    using Prices = std::map<std::string, GProductPrice>;
    try {
        // The map's keys are the names in the outer JSON object; nothing compares them with each
        // entry's ProductID.
        return FrameworkUtils::JsonDeserialize<Prices>(json).value_or(Prices{});
    } catch (const nlohmann::json::exception& error) {
        engine::log::error(error.what());
        return {};
    }
}

RawPurchaseDetailInfo::RawPurchaseDetailInfo(std::string_view json) {
    // Without a result the fields stay empty.
    if (auto read = FrameworkUtils::JsonDeserialize<RawPurchaseDetailInfo>(json)) *this = std::move(*read);
}

// The JSON library finds this overload by its name and the namespace of GProductPrice, so neither
// can change alone.
void from_json(const nlohmann::json& json, GProductPrice& price) {
    read_member(json, "ProductID", price.ProductID);
    read_member(json, "Price", price.Price);
    read_member(json, "LocalizedPrice", price.LocalizedPrice);
    read_member(json, "CurrencyType", price.CurrencyType);
}

void from_json(const nlohmann::json& json, RawPurchaseDetailInfo& detail) {
    read_member(json, "ChannelId", detail.ChannelId);
    read_member(json, "ProductId", detail.ProductId);
    read_member(json, "CpOrderNumber", detail.CpOrderNumber);
    read_member(json, "ChannelRawPrice", detail.ChannelRawPrice);
    read_member(json, "ChannelRawCurrency", detail.ChannelRawCurrency);
    read_member(json, "ChannelRawTransaction", detail.ChannelRawTransaction);
    read_member(json, "ChannelRawSku", detail.ChannelRawSku);
    read_member(json, "ChannelRawPurchaseData", detail.ChannelRawPurchaseData);
    read_member(json, "ChannelRawSignature", detail.ChannelRawSignature);
}

}  // namespace publisher

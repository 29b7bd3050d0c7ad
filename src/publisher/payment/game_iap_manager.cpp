/*
 * Joins the game's product table to the payment service: it registers the rows, copies fetched
 * prices back into them, and looks a product up before buying it. `Init` does its work once a run,
 * and the rest relies on the products that it registered.
 */
#include "publisher/payment/game_iap_manager.h"

#include <fmt/format.h>

#include "publisher/payment/game_channel_facade.h"

namespace publisher {
namespace {

struct Registration {
    bool done = false;
};

}  // namespace

void GameIAPManager::Init() {
    // `exchange` sets the flag and returns the old one, so a second call leaves here.
    // `IsInitialized` is therefore true from this point, before any price has arrived.
    if (std::exchange(engine::per_run<Registration>().done, true)) return;
    std::vector<GameStoreProduct> products;
    for (const IAPProdcutItem& row : IAPProductstTable::Data()) {
        using enum E_GameStoreConsumable;
        products.emplace_back(row.PurchaseID, row.IsConsumable ? Consumable : NonConsumable);
    }
    // The prices are asked for in the completion action, which the Android manager holds back
    // until `SetAllProductsInfo` has added the rows.
    GameChannelFacade::Init([] { RequestNetworkPrice(nullptr); });
    GameChannelFacade::SetAllProductsInfo(products);
}

bool GameIAPManager::IsInitialized() {
    return engine::per_run<Registration>().done;
}

void GameIAPManager::RequestNetworkPrice(Action onDoneAction) {
    GameChannelFacade::RequestNetworkPrice([done = std::move(onDoneAction)](const std::string&) {
        // The table is updated first, so `onDoneAction` already sees the new prices.
        IAPProductstTable::UpdatePrice(NimbraPaymentMgr::Instance().PriceDict);
        run_if_set(done);
    });
}

std::string GameIAPManager::GetPriceLabelByIndex(int no) {
    // `at` throws for an index outside the table.
    const IAPProdcutItem& row = IAPProductstTable::Data().at(no);
    return fmt::format("{}{} {}", GetCurrencyTag(row.CurrencyType), row.Price, row.CurrencyType);
}

std::string GameIAPManager::GetCurrencyTag(const std::string& code) {
    return NimbraPaymentMgr::GetCurrencyTag(code);
}

void GameIAPManager::BuyItem(E_ITEMIAPType kind, const TextAction& onSuccess, const TextAction& onFail) {
    const IAPProdcutItem* row = IAPProductstTable::GetItem(kind);
    if (row == nullptr) return run_if_set(onFail, "[6001]错误的参数，当前商品已下架，请稍后重试。");
    BuyItem(row->PurchaseID, onSuccess, onFail);
}

void GameIAPManager::BuyItem(const std::string& productId, const TextAction& onSuccess,
                             const TextAction& onFail) {
    engine::log::info("GameIAPManager::BuyItem()," + productId);
    const IAPProdcutItem* row = IAPProductstTable::GetItem(productId);
    if (row == nullptr)
        return run_if_set(onFail, "IAPProdcutItem is null, check your productId: " + productId);
    // The id sent is the table's own spelling, since the lookup above ignores case. The callbacks
    // hold copies because the answer may come after this call has returned.
    GameChannelFacade::BuyItem(
        row->PurchaseID, row->IsConsumable,
        [onSuccess, id = row->PurchaseID](const IPaymentCallbackMsg&) { run_if_set(onSuccess, id); },
        [onFail](const IPaymentCallbackMsg& message) { run_if_set(onFail, message.GetMsg()); });
}

void GameIAPManager::RestorePurchase(RestoreAction onDoneAction) {
    GameChannelFacade::RestorePurchase(std::move(onDoneAction));
}

}  // namespace publisher

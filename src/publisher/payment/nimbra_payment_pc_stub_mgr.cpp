/*
 * Stands in for a store by answering requests itself: a restore finds nothing, and a purchase
 * opens a dialog that receives the success and failure delegates. Products come from the shared
 * table, so they must be registered before they can be bought. Alerts go to the log alone.
 */
#include "publisher/payment/nimbra_payment_pc_stub_mgr.h"

#include <stdexcept>

#include <fmt/format.h>

#include "publisher/payment/payment_panels.h"

namespace publisher {

namespace log = engine::log;

NimbraPaymentPCStubMgr::NimbraPaymentPCStubMgr() {
    // It never asks the library, so an answer from it is a mistake.
    using namespace library_answers;
    for (const auto answer : {OnProcessPurchaseCallback, OnPurchaseFailedCallback, OnRestoreCallback,
                              OnRequestPurchaseCallback, OnPriceGetCallback}) {
        // The answer is captured by value, because the handler outlives the loop variable.
        on(answer, [answer] { throw std::logic_error(fmt::format("{} is not implemented", answer.name())); });
    }
}

void NimbraPaymentPCStubMgr::Init(Action onInitCallback) {
    // A repeated Init returns here, and its callback is not run.
    if (std::exchange(_started, true)) return;
    log::warning("NimbraPaymentPCStubMgr::Init()");
    run_if_set(onInitCallback);
}

void NimbraPaymentPCStubMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    const GameStoreProduct* product = find_product(options.product);
    if (product == nullptr) {
        ShowSystemAlert("错误", "暂时无法购买指定的商品");
        return run_if_set(options.failDelegate, PaymentCallbackMsg("product not found"));
    }
    log::info("product found :" + options.product);
    const PaymentDelegate success = success_delegate(options, *product);
    // Without a success delegate for the product's kind the request ends here: no dialog opens and
    // failDelegate is not called.
    if (!success) return;
    log::info(
        fmt::format("{}consumableDelegate found :{}", product->Consumable ? "" : "non", options.product));
    engine::instantiate(build_fake_store_dialog, object(), "_Nimbra_FakeStoreDialog")
        .ButItem(options.product, success, options.failDelegate);
}

void NimbraPaymentPCStubMgr::RestorePurchases(RestoreAction action) {
    log::warning("RestorePurchasesore ");
    run_if_set(action, std::vector<std::string>());
}

void NimbraPaymentPCStubMgr::EnablePaymentSandbox(bool actived) {
    log::info(fmt::format("Sandbox enabled :{}", actived ? "True" : "False"));
}

void NimbraPaymentPCStubMgr::ShowSystemAlert(const std::string& title, const std::string& desc) {
    log::info(title + ":" + desc);
}

}  // namespace publisher

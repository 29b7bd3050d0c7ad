#pragma once

#include "engine/core/per_run.h"
#include "engine/core/scene.h"
#include "publisher/payment/nimbra_payment_mgr.h"

namespace publisher {

/// What the payment library answers, each with a text.
namespace library_answers {
inline constexpr engine::Message OnProcessPurchaseCallback{"OnProcessPurchaseCallback"};
inline constexpr engine::Message OnRequestPurchaseCallback{"OnRequestPurchaseCallback"};
inline constexpr engine::Message OnPriceGetCallback{"OnPriceGetCallback"};
inline constexpr engine::Message OnRestoreCallback{"OnRestoreCallback"};
inline constexpr engine::Message OnSubscriptionDetailResponse{"OnSubscriptionDetailResponse"};
inline constexpr engine::Message OnPurchaseFailedCallback{"OnPurchaseFailedCallback"};
inline constexpr engine::Message OnLoginComplete{"OnLoginComplete"};
inline constexpr engine::Message OnLoginFailed{"OnLoginFailed"};
}  // namespace library_answers

/// What the platforms' payment managers share: one instance, on the kept object that the payment library
/// answers to, and the payment manager's products.
template <class T>
class PlatformPaymentMgr : public engine::Component, public IPaymentMgr {
public:
    static T& Instance() {
        if (!s_instance()) engine::add_kept_object("NimbraPaymentAndroidMgr").add<T>();
        return *s_instance();
    }
    bool Initialized() const { return s_instance().get() == this; }

    void AddProducts(const GameStoreProduct& product) override {
        NimbraPaymentMgr::Instance().register_product(product, T::log_name);
    }
    const Products& GetProductDictionary() const override {
        return NimbraPaymentMgr::Instance().ProductDictionary;
    }
    void RefreshRecipt() override {}

protected:
    /// Null when the product is not registered.
    const GameStoreProduct* find_product(const std::string& id) const {
        const auto found = GetProductDictionary().find(id);
        return found != GetProductDictionary().end() ? &found->second : nullptr;
    }

private:
    static engine::Ref<T>& s_instance() { return engine::per_run<engine::Ref<T>>(); }

    void created() override {
        if (s_instance()) return object().destroy();
        s_instance() = static_cast<T*>(this);
        object().keep();
    }
};

}  // namespace publisher

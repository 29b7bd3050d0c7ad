/*
 * Holds the run's product rows, built in at first and later overwritten with the store's prices,
 * and finds rows by kind or by purchase id. The lookups hand out pointers into the one vector that
 * `Data` returns, so a price update shows through them at once.
 */
#include "publisher/payment/iap_products_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "publisher/payment/nimbra_payment_mgr.h"

namespace publisher {
namespace {

// The first kind has the value 0, so its icon is "item1". The one price fills both the plain and
// the localized field until `UpdatePrice` replaces them.
IAPProdcutItem pack(E_ITEMIAPType kind, const char* id, const char* name, int coins, const char* price) {
    return {kind,  fmt::format("item{}", static_cast<int>(kind) + 1),
            id,    true,
            name,  fmt::format("{} 枚金币", coins),
            price, price,
            "$"};
}

struct Table {
    using enum E_ITEMIAPType;
    // `GetPriceLabelByIndex` counts rows by position, so their order matters to its callers.
    std::vector<IAPProdcutItem> rows{
        pack(item1, GameProducts::item1, "一把金币", 1000, "0.99"),
        pack(item2, GameProducts::item2, "一碟金币", 2200, "1.99"),
        pack(item3, GameProducts::item3, "一袋金币", 3500, "2.99"),
        pack(item4, GameProducts::item4, "一桶金币", 6000, "4.99"),
        pack(item5, GameProducts::item5, "一箱金币", 13000, "9.99"),
        pack(item6, GameProducts::item6, "一船金币", 28000, "19.99"),
    };
};

// The pointer goes into the vector itself, so adding or removing rows would leave it dangling.
template <class Test>
const IAPProdcutItem* first_row(Test test) {
    const auto row = std::ranges::find_if(IAPProductstTable::Data(), test);
    return row != IAPProductstTable::Data().end() ? &*row : nullptr;
}

}  // namespace

// An id that is not in the table answers false, just as a consumable one does.
bool GameProducts::IsNoncosumable(const std::string& id) {
    return first_row([&](const auto& row) { return row.PurchaseID == id && !row.IsConsumable; }) != nullptr;
}

std::vector<IAPProdcutItem>& IAPProductstTable::Data() {
    return engine::per_run<Table>().rows;
}

const IAPProdcutItem* IAPProductstTable::GetItem(E_ITEMIAPType kind) {
    return first_row([&](const auto& row) { return row.GameIAPType == kind; });
}

const IAPProdcutItem* IAPProductstTable::GetItem(const std::string& key) {
    using engine::utf8::ascii_lower;
    return first_row([&](const auto& row) { return ascii_lower(row.PurchaseID) == ascii_lower(key); });
}

void IAPProductstTable::UpdatePrice(const std::map<std::string, GProductPrice>& priceTable) {
    for (IAPProdcutItem& row : Data()) {
        const auto found = priceTable.find(row.PurchaseID);
        // A product without a fetched price keeps the one it has. Ids are matched here with their
        // case, unlike in `GetItem`.
        if (found == priceTable.end()) continue;
        row.Price = found->second.Price;
        row.LocalizedPrice = found->second.LocalizedPrice;
        row.CurrencyType = found->second.CurrencyType;
    }
}

std::string IAPProductstTable::GetCurrencyTag(const std::string& code) {
    return NimbraPaymentMgr::GetCurrencyTag(code);
}

}  // namespace publisher

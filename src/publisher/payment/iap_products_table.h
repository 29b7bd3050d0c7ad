#pragma once

#include <map>
#include <string>
#include <vector>

#include "publisher/payment/purchase_records.h"

namespace publisher {

enum class E_ITEMIAPType { item1, item2, item3, item4, item5, item6 };

/// The store's ids of what the game sells.
struct GameProducts {
    static constexpr const char* item1 = "org.example.tideside.coins1";
    static constexpr const char* item2 = "org.example.tideside.coins2";
    static constexpr const char* item3 = "org.example.tideside.coins3";
    static constexpr const char* item4 = "org.example.tideside.coins4";
    static constexpr const char* item5 = "org.example.tideside.coins5";
    static constexpr const char* item6 = "org.example.tideside.coins6";

    static bool IsNoncosumable(const std::string& id);
};

/// A row of the product table.
struct IAPProdcutItem {
    E_ITEMIAPType GameIAPType = E_ITEMIAPType::item1;
    std::string IconPath;
    std::string PurchaseID;
    bool IsConsumable = true;
    std::string ItemName;
    std::string ItemDesc;
    std::string Price;
    std::string LocalizedPrice;
    std::string CurrencyType = "CNY";
};

/// What the game sells, with the prices as they were last heard.
class IAPProductstTable {
public:
    static std::vector<IAPProdcutItem>& Data();

    // Null when there is no such row.
    static const IAPProdcutItem* GetItem(E_ITEMIAPType kind);
    /// By purchase id, in any case.
    static const IAPProdcutItem* GetItem(const std::string& key);

    static void UpdatePrice(const std::map<std::string, GProductPrice>& priceTable);
    static std::string GetCurrencyTag(const std::string& code);
};

}  // namespace publisher

#pragma once

#include <string>
#include <string_view>

namespace publisher {

/// The payment library's configuration file.
struct QAndroidConfigFile {
    std::string WXPAY_APP_ID;
    std::string ALIPAY_APP_ID;
    std::string SUB_CHANNEL_ID;
    std::string PRUCHASE_BASE_UR;
    bool ACTIVE_ALIPAY = true;
    bool ACTIVE_WXPAY = true;
    bool USE_DEBUG_MODE = false;

    /// The defaults for a text that cannot be read.
    static QAndroidConfigFile Load(std::string_view json);
};

/// Where the payment library is, and how it is set up.
struct AndroidConfig {
    static constexpr const char* MGR_CLASS_NAME = "com.tarvok.nimbra_payment_java.PaymentBridge";

    void ReadConfig(std::string_view json) { Config = QAndroidConfigFile::Load(json); }

    QAndroidConfigFile Config;
};

}  // namespace publisher

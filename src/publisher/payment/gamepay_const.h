/*
 * Names the numbers and texts exchanged with the payment library, as constants that need no
 * instance.
 */
#pragma once

namespace publisher {

/// The words and numbers of the payment library's protocol.
struct GamepayConst {
    static constexpr int REQUEST_TYPE_ALIPAY = 0;
    static constexpr int REQUEST_TYPE_WXPAY = 1;

    // Result codes are texts because they arrive as one field of a comma-separated answer. The
    // Android manager compares that field with this constant exactly, so "9000" counts as paid and
    // " 9000" does not.
    static constexpr const char* RESULT_CODE_SUCCESS = "9000";
    static constexpr const char* RESULT_CODE_PAYING = "8000";
    static constexpr const char* RESULT_CODE_FAIL = "4000";
    static constexpr const char* RESULT_CODE_CANCEL = "6001";
    static constexpr const char* RESULT_CODE_NETWORK_ERR = "6002";
    static constexpr const char* RESULT_CODE_UNKNOWN = "6004";
    static constexpr const char* RESULT_CODE_ALLUNKNOWN = "0000";
    static constexpr const char* UNKNOWN = "unknown";

    static constexpr const char* REQUEST_STATE_PURCHASE = "dopurchase";
    static constexpr const char* REQUEST_STATE_RESTORE = "restorepurchase";
    static constexpr const char* REQUEST_PAYMETHOD_ALIPAY = "alipay";
    static constexpr const char* REQUEST_PAYMETHOD_WXPAY = "wxpay";
};

}  // namespace publisher

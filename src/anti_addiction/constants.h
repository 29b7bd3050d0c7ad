#pragma once

namespace com::tarvok::nbaddiction {

// The numbers that the server sends and the store keeps.

inline constexpr int USER_TYPE_UNKNOWN = 0;  ///< No verified identity.
inline constexpr int USER_TYPE_CHILD = 1;    ///< Under 8.
inline constexpr int USER_TYPE_TEEN = 2;     ///< 8 to 15.
inline constexpr int USER_TYPE_YOUNG = 3;    ///< 16 and 17.
inline constexpr int USER_TYPE_ADULT = 4;

inline constexpr int USER_RESTRICT_TYPE_NO_LIMIT = 0;
inline constexpr int USER_RESTRICT_TYPE_DENY = 1;   ///< May not play now.
inline constexpr int USER_RESTRICT_TYPE_LIMIT = 2;  ///< May play until the minors' hour is over.

inline constexpr int PAYMENT_RESTRICT_TYPE_NO_LIMIT = 0;
inline constexpr int PAYMENT_RESTRICT_TYPE_SINGLE = 1;  ///< Over the limit for one payment.
inline constexpr int PAYMENT_RESTRICT_TYPE_MONTH = 2;   ///< Over the month's limit.
inline constexpr int PAYMENT_RESTRICT_TYPE_LIMIT = 3;   ///< Allowed once the rules have been shown.

// The codes of `onAntiAddictionResult`. They are published for hosts; the kit raises none of them.

inline constexpr int CALLBACK_CODE_LOGIN_SUCCESS = 500;
inline constexpr int CALLBACK_CODE_SWITCH_ACCOUNT = 1000;
inline constexpr int CALLBACK_CODE_TIME_LIMIT = 1030;
inline constexpr int CALLBACK_CODE_USER_TYPE_CHANGED = 1500;
inline constexpr int CALLBACK_CODE_AAK_WINDOW_SHOWN = 2000;
inline constexpr int CALLBACK_CODE_AAK_WINDOW_DISMISS = 2500;

}  // namespace com::tarvok::nbaddiction

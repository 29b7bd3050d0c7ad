#pragma once

#include <map>
#include <string>

namespace com::tarvok::nbaddiction {

/// Texts by the names of their fields in `CommonConfig`.
using Messages = std::map<std::string, std::string>;

/// The texts that the notices are made of, and the kit's switches. The server may replace texts for the run.
struct CommonConfig {
    static CommonConfig& getInstance();
    void updateFromMaps(const Messages& messages);

    std::string mentionMessage =
        "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》"
        "以及《国家新闻出版署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》。";
    std::string unidentifyMessage =
        "您当前为未实名账号。根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》"
        "以及《国家新闻出版署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》），"
        "需要登记实名信息后才可进行游戏。";
    std::string strictLoginMessage =
        "您当前为未成年账号。未成年人用户仅可周五、周六、周日和法定节假日每日20时至21时体验游戏，"
        "其他时间段禁用，请合理安排游戏时间，做适当身体活动。";
    std::string denyLoginMessage = "您处于禁用时间段登陆，系统将强制下线休息，请合理安排游戏时间，注意休息。";
    std::string strictRemainMessage = "您当前为未成年账号，距离健康保护时间还剩余#分钟#，请注意适当休息。";
    std::string strictLimitMessage = "您已处于禁用时间段，系统将强制下线休息，请合理安排游戏时间，注意休息。";
    std::string payLimitUnidentify = "非实名用户不能充值。";
    std::string payLimitDay8 = "未满8岁的用户不能充值。";
    std::string payLimitDay15 =
        "8岁以上未满16岁的用户，单次充值金额不得超过50元人民币，"
        "每月充值金额累计不得超过200元人民币，请合理消费。";
    std::string payLimitDay17 =
        "16岁以上未满18岁的用户，单次充值金额不得超过100元人民币，"
        "每月充值金额累计不得超过400元人民币，请合理消费。";
    std::string payLimitMonth15 =
        "8岁以上未满16岁的用户，每月充值金额累计不得超过200元人民币，您已超额，请合理消费。";
    std::string payLimitMonth17 =
        "16岁以上未满18岁的用户，每月充值金额累计不得超过400元人民币，您已超额，请合理消费。";
    std::string mentionTitle = "温馨提示";
    std::string mentionTitle2 = "健康游戏提示";

    std::string bundleId = "com.abc.def";  ///< Goes with every request.
    bool enablePopupTips = false;          ///< Without it the tip banner is filled but stays unseen.

    /// For trying the dialogs out: every login is then a minor's at 20:58 today, and every payment is
    /// limited.
    bool useSimulateLoginData = false;
    int simulateLoginAge = 11;
    int simulateLoginRestrictType = 2;
    int simulatePaymentRestrictType = 1;
};

}  // namespace com::tarvok::nbaddiction

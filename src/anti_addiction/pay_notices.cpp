/*
 * Turns the server's verdict on a payment into the listener's answer. No limit is passed on at
 * once; a refusal or a reminder of the rules first opens a notice, whose buttons then call onFail
 * or onResponse. The wording follows the player's age, the outcome follows the restrict type
 * alone.
 */
#include "anti_addiction/pay_notices.h"

#include "anti_addiction/constants.h"
#include "anti_addiction/services/user_service.h"
#include "anti_addiction/view/limit_tip_dialog.h"

namespace com::tarvok::nbaddiction {
namespace {

using view::e_DialogType;

std::string refusal_text(bool over_month, int userType) {
    const auto& config = CommonConfig::getInstance();
    // Put only before the single-payment texts; the monthly ones go without it.
    const std::string law = config.mentionMessage + "\n";
    switch (userType) {
        case USER_TYPE_ADULT: return "当前游戏暂时无法充值。";
        case USER_TYPE_YOUNG: return over_month ? config.payLimitMonth17 : law + config.payLimitDay17;
        case USER_TYPE_TEEN: return over_month ? config.payLimitMonth15 : law + config.payLimitDay15;
        // Takes children and any type not named above. The sentence is the same for both limits,
        // since this group may not pay at all.
        default: return over_month ? config.payLimitDay8 : law + config.payLimitDay8;
    }
}

view::Notice refusal(int restrictType, int age, const services::SrvCheckPayListener& listener) {
    const auto& config = CommonConfig::getInstance();
    // Derived from the age rather than from the account type, so a type changed elsewhere does not
    // affect the text.
    const int userType = services::UserService::getUserTypeByAge(age);
    // Captures copies, because the buttons are pressed after this function has returned. Both
    // buttons refuse, with a message such as "restrictType:2" for the monthly limit.
    const auto refuse = [=] { listener.onFail("restrictType:" + std::to_string(restrictType)); };
    return {e_DialogType::PAYMENT_LIMIT,
            USER_RESTRICT_TYPE_DENY,
            userType == USER_TYPE_ADULT ? config.mentionTitle : config.mentionTitle2,
            refusal_text(restrictType == PAYMENT_RESTRICT_TYPE_MONTH, userType),
            {refuse, refuse}};
}

view::Notice rules(const services::SrvCheckPayListener& listener) {
    const auto& config = CommonConfig::getInstance();
    const std::string text = config.mentionMessage + "\n" + config.payLimitDay8 + "\n" +
                             config.payLimitDay15 + "\n" + config.payLimitDay17;
    // Either button lets the payment go ahead; the listener gets the LIMIT type, not NO_LIMIT, and
    // can tell the two apart.
    const auto allow = [=] { listener.onResponse({PAYMENT_RESTRICT_TYPE_LIMIT}); };
    return {e_DialogType::DEFAULT, USER_RESTRICT_TYPE_LIMIT, config.mentionTitle2, text, {allow, allow}};
}

void replace_notice(const view::Notice& notice) {
    // Closes first, as the closing would otherwise hit the new notice.
    view::LimitTipDialog::forceClose();
    view::LimitTipDialog::showLimitTipDialog(notice);
}

}  // namespace

void presentPayAnswer(const entity::PayLimitResponseData& answer, int age,
                      const services::SrvCheckPayListener& listener) {
    switch (answer.restrictType) {
        case PAYMENT_RESTRICT_TYPE_NO_LIMIT: listener.onResponse(answer); break;
        case PAYMENT_RESTRICT_TYPE_SINGLE:
        // The type travels along, for it selects the text and ends up in the failure message.
        case PAYMENT_RESTRICT_TYPE_MONTH: replace_notice(refusal(answer.restrictType, age, listener)); break;
        case PAYMENT_RESTRICT_TYPE_LIMIT: replace_notice(rules(listener)); break;
        default: break;
    }
}

}  // namespace com::tarvok::nbaddiction

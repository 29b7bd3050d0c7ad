/*
 * Runs the login of one player at a time and keeps the outcome as the current user, which the pay
 * check and the count-down then consult. A login first drops the previous user, then goes one of
 * four ways: foreign players and stored adults are answered at once, stored minors are put to the
 * server, and everyone else must register, after which the login starts over. Notices and server
 * handlers carry the caller's listener along, so that whichever step ends the login can answer it.
 * Call init first: until then logout does nothing and handleExit has no host to call.
 */
#include "anti_addiction/anti_addiction_core.h"

#include "anti_addiction/anti_addiction_platform.h"
#include "anti_addiction/pay_notices.h"
#include "anti_addiction/services/count_time_service.h"
#include "anti_addiction/services/http_service.h"
#include "anti_addiction/services/user_service.h"
#include "anti_addiction/utils/java_date.h"
#include "anti_addiction/utils/region_dection.h"
#include "anti_addiction/view/aak_root.h"
#include "anti_addiction/view/limit_tip_dialog.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/device.h"

namespace com::tarvok::nbaddiction {
namespace {

namespace CountTimeService = services::CountTimeService;
namespace UserService = services::UserService;
using services::SrvLoginListener;
using view::AAKRoot;
using view::e_DialogType;
using view::LimitTipDialog;

/// Only fills the answer of a foreign login; no server knows it.
constexpr const char* foreign_token = "00000000000000000000000000000000";

// The fields left out keep their zeros, so restrictType reads as USER_RESTRICT_TYPE_NO_LIMIT. The
// age is a fixed 18: for a stored adult of 40 the current user keeps the 40, but the listener
// hears 18.
entity::LoginResponseData adult_answer(const std::string& token) {
    return {.token = token, .isok = true, .accountType = USER_TYPE_ADULT, .age = 18};
}

/// The notice for a minor that the server knows.
void showLoginMessage(int restrictType) {
    // Either button marks gameplay as entered, even under a denial.
    const auto& config = CommonConfig::getInstance();
    LimitTipDialog::showLimitTipDialog(
        {e_DialogType::TIME_LIMIT,
         restrictType,
         config.mentionTitle2,
         restrictType == USER_RESTRICT_TYPE_DENY ? config.denyLoginMessage
                                                 : config.mentionMessage + config.strictLoginMessage,
         {AntiAddictionPlatform::enterGameplay, AntiAddictionPlatform::enterGameplay}});
}

}  // namespace

AntiAddictionCore& AntiAddictionCore::getInstance() {
    return engine::per_run<AntiAddictionCore>();
}

bool AntiAddictionCore::isChineseUser() {
    // In the editor the locale is not consulted: it always counts as China.
    return engine::is_editor() || utils::RegionDection::GetCurrentLocale() == "CN";
}

void AntiAddictionCore::init(DudeZodizavadEvu::IAntiAddictionCallback* callback) {
    engine::log::info("[DudeZodizavadEvu]AntiAddictionCore initialized");
    protectCallBack = callback;
    inited = true;
    // Only ever switches foreign mode on, so a mode that the host set before init survives a
    // Chinese locale.
    if (!isChineseUser()) setForeign(true);
}

void AntiAddictionCore::setForeign(bool foreign) {
    isForeign = foreign;
    // Leaving foreign mode does not bring the count-down back; that takes a new login.
    if (foreign) CountTimeService::stop();
}

void AntiAddictionCore::handleExit() const {
    // A null callback is accepted by init, and then a quit request has no effect.
    if (protectCallBack != nullptr) protectCallBack->onQuitGameProcess();
}

void AntiAddictionCore::login(const SrvLoginListener& listener) {
    // Must be read before the logout below, which writes the old user's token to the store as the
    // current one.
    const std::string last_token = UserService::getLastestToken();
    LimitTipDialog::forceClose();
    AntiAddictionPlatform::dismissCountTimePop();
    CountTimeService::stop();
    if (currentUser) logout();
    AAKRoot::showProgressLayer(false);

    // No current user is set on this way, so getCurrentUser stays empty for a foreign player.
    if (isForeign) {
        engine::log::warning("AnitiAddictionCore:海外用户跳过登录流程");
        return listener.onResponse(adult_answer(foreign_token));
    }
    const auto user =
        UserService::validateToken(last_token) ? UserService::getUserData(last_token) : std::nullopt;
    // The record's own token is checked besides the one it was looked up with, because the
    // branches below go on with the record's.
    if (!user || !UserService::validateToken(user->token) || user->accountType == USER_TYPE_UNKNOWN) {
        askToRegister(listener);
    } else if (user->accountType < USER_TYPE_ADULT) {
        // Types below adult go to the server at each login, since only its answer tells whether
        // they may play now and what time it is.
        askServer(user->token, listener);
    } else {
        // An adult needs no server, so this login also works offline. The user is set before the
        // listener is called, so that the host can already query it there.
        resetUserInfo(user->token, USER_TYPE_ADULT, user->age);
        listener.onResponse(adult_answer(user->token));
        AAKRoot::ByeBye();
    }
}

void AntiAddictionCore::logout() {
    if (!inited) return;
    CountTimeService::stop();
    // Saving has to come before the reset, which leaves nothing to save. A foreign session leaves
    // the store as it was.
    if (!isForeign) saveUserInfo();
    currentUser.reset();
}

void AntiAddictionCore::askToRegister(const SrvLoginListener& listener) {
    engine::log::warning("AnitiAddictionCore:注册实名认证");
    const auto& config = CommonConfig::getInstance();
    // Saves first because login takes the identity from the store, and its own logout would save
    // too late for that. The listener is captured by value, as the notice outlives this call.
    const auto registered = [this, listener] {
        saveUserInfo();
        login(listener);
    };
    LimitTipDialog::showLimitTipDialog({e_DialogType::REAL_NAME_REGISTER,
                                        USER_RESTRICT_TYPE_DENY,
                                        config.mentionTitle2,
                                        config.unidentifyMessage,
                                        {registered, [this] { handleExit(); }}});
}

void AntiAddictionCore::askServer(const std::string& token, const SrvLoginListener& listener) {
    AAKRoot::showProgressLayer(true);
    // Both handlers take the progress layer down again on each of their ways; a new exit from
    // either must do so too.
    const SrvLoginListener handlers(
        [this, listener](const entity::LoginResponseData& answer) { handleLoginAnswer(answer, listener); },
        [this, listener](const std::string& /*msg*/) { offerRetry("无法连接至账户服务器", listener); });
    services::HttpService::postHttpLogin(
        token, CommonConfig::getInstance().bundleId, handlers,
        [](const Messages& texts) { CommonConfig::getInstance().updateFromMaps(texts); });
}

void AntiAddictionCore::handleLoginAnswer(const entity::LoginResponseData& answer,
                                          const SrvLoginListener& listener) {
    // An answer that is ok but fails validation leaves the stored record alone, so the retry can
    // put the same token to the server again.
    if (!answer.isok || !UserService::validateUser(answer.token, answer.accountType)) {
        engine::log::warning("AnitiAddictionCore:不能验证实名信息");
        // The server knows this identity no longer, so asking again can only be refused again: the retry
        // asks for a new registration.
        if (!answer.isok) UserService::forgetUser(answer.token);
        return offerRetry("无法验证实名信息", listener);
    }
    engine::log::warning("AnitiAddictionCore:尝试登陆");
    AAKRoot::showProgressLayer(false);
    // The order matters from here on: startCountDown needs the user and the server's time in
    // place, and older notices must be closed before new ones open.
    resetUserInfo(answer.token, answer.accountType, answer.age);
    syncServerTime(answer.srvTime);
    LimitTipDialog::forceClose();
    if (answer.accountType == USER_TYPE_UNKNOWN) {
        // Whoever registers here is logged in with the new identity, so that a minor is limited at once. That
        // login answers the listener: this one has let nobody in.
        return askToRegister(listener);
    }
    // Comes before the count-down, which may find the hour already over; its deny notice then
    // replaces this one.
    if (answer.accountType < USER_TYPE_ADULT) showLoginMessage(answer.restrictType);
    startCountDown(answer.restrictType);
    listener.onResponse(answer);
}

void AntiAddictionCore::offerRetry(const std::string& why, const SrvLoginListener& listener) {
    AAKRoot::showProgressLayer(false);
    // A retry runs the whole login anew, starting from whatever the store holds by then.
    LimitTipDialog::showLimitTipDialog({e_DialogType::LOGIN_RETRY,
                                        USER_RESTRICT_TYPE_DENY,
                                        "温馨提示",
                                        why,
                                        {[this, listener] { login(listener); }, [this] { handleExit(); }}});
}

void AntiAddictionCore::startCountDown(int restrictType) {
    // A denied minor gets no count-down, only the login notice. The user is checked because
    // resetUserInfo can leave none.
    if (restrictType == USER_RESTRICT_TYPE_LIMIT && currentUser &&
        currentUser->accountType < USER_TYPE_ADULT) {
        CountTimeService::start(getServerTime());
    }
}

void AntiAddictionCore::checkPayLimit(int amount, const services::SrvCheckPayListener& listener) {
    // Answered without a request. Unverified users are not let through here: like minors, they are
    // put to the server.
    if (isForeign || (currentUser && currentUser->accountType == USER_TYPE_ADULT)) {
        return listener.onResponse({PAYMENT_RESTRICT_TYPE_NO_LIMIT});
    }
    if (!currentUser) {
        const std::string why = "账户信息查询失败， 无法进行支付";
        listener.onFail(why);
        if (listener) AAKRoot::showToast(why);
        return;
    }
    const services::SrvCheckPayListener handlers(
        [this, listener](const entity::PayLimitResponseData& answer) {
            // The age is read when the answer arrives, not when the question was asked; a logout
            // in between makes it 0.
            presentPayAnswer(answer, currentUser ? currentUser->age : 0, listener);
        },
        [listener](const std::string& msg) { listener.onFail(msg); });
    services::HttpService::postCheckPayment(currentUser->token, amount, CommonConfig::getInstance().bundleId,
                                            handlers);
}

void AntiAddictionCore::setUser(const std::string& token, int userType) {
    if (!UserService::validateUser(token, userType)) return currentUser.reset();
    // Starts from the stored record so that the fields the login does not set, such as
    // payMonthNum, survive the next save. If a user is already current, only the type changes.
    if (!currentUser) currentUser = UserService::getUserData(token).value_or(entity::UserData{token});
    currentUser->accountType = userType;
}

void AntiAddictionCore::resetUserInfo(const std::string& token, int accountType, int age) {
    // Token and type are validated only when there is no current user; a refusal leaves none, and
    // nothing is saved.
    if (!currentUser) setUser(token, accountType);
    if (!currentUser) return;
    currentUser->token = token;
    currentUser->accountType = accountType;
    currentUser->age = age;
    saveUserInfo();
}

void AntiAddictionCore::saveUserInfo() {
    if (!currentUser) return;
    // Makes this token the one that the next login starts from.
    UserService::setCurrentToken(currentUser->token);
    UserService::saveUser(*currentUser);
}

void AntiAddictionCore::syncServerTime(int64_t seconds) {
    // The device's clock gives milliseconds, the stored time is in seconds: 1,700,000,000,123
    // becomes 1,700,000,000.
    m_SrvTime = seconds > 0 ? seconds : utils::JavaDate::GetSystemCurrentTimeMillis() / 1000;
}

int64_t AntiAddictionCore::getServerTime() {
    // Passing the stored time back in keeps it if it is positive. If it is still 0, the device's
    // time is stored, and later calls return that same second.
    syncServerTime(m_SrvTime);
    return m_SrvTime;
}

}  // namespace com::tarvok::nbaddiction

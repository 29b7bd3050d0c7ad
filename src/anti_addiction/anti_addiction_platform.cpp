/*
 * Stands between the count-down and the overlay: it picks the text that fits the current user and
 * the seconds left, and hands it to the tip, the label or a notice. Without a current user neither
 * a tip nor a deny notice appears, although old ones are still closed by showDenyPopup. The label
 * additionally waits for enterGameplay.
 */
#include "anti_addiction/anti_addiction_platform.h"

#include <fmt/format.h>

#include "anti_addiction/anti_addiction_core.h"
#include "anti_addiction/utils/text_utils.h"
#include "anti_addiction/view/aak_root.h"
#include "anti_addiction/view/limit_tip_dialog.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace com::tarvok::nbaddiction {
namespace {

using view::AAKRoot;
using view::LimitTipDialog;

// Lasts for the run: once set, the flag also holds for later logins.
struct Session {
    bool inGameplay = false;
};

std::string warning_for(const entity::UserData& user, int seconds) {
    const auto& config = CommonConfig::getInstance();
    // Comes first, since an unverified user has no remaining minutes to speak of.
    if (user.accountType <= USER_TYPE_UNKNOWN)
        return "您尚未登记实名认证信息，需要登记实名信息后才可进行游戏。";
    if (seconds <= 60) return config.strictLimitMessage;
    // Rounds up to whole minutes: 600 seconds give 599 / 60 + 1 = 10, and 601 give 11. The
    // smallest result is 2, as 60 seconds and less were handled above.
    const int minutes = (seconds - 1) / 60 + 1;
    // The unit is part of the replacement, so a text from the server needs the whole placeholder
    // and no unit of its own.
    return utils::TextUtils::replace(config.strictRemainMessage, "#分钟#", fmt::format("{}分钟", minutes));
}

}  // namespace

void AntiAddictionPlatform::enterGameplay() {
    engine::per_run<Session>().inGameplay = true;
}

void AntiAddictionPlatform::showCountTimePop(int seconds) {
    engine::log::warning(fmt::format("[DudeZodizavadEvu]showCountTimePop seconds = {}", seconds));
    const auto& user = AntiAddictionCore::getInstance().getCurrentUser();
    if (!user) return;
    if (seconds <= 0) return dismissCountTimePop();
    AAKRoot::GetInstance().updatePopupTip("温馨提醒", warning_for(*user, seconds));
}

void AntiAddictionPlatform::dismissCountTimePop() {
    // The overlay may not exist, and then there is no tip to close.
    if (const auto overlay = AAKRoot::live()) overlay->dismissCountTimePop();
}

void AntiAddictionPlatform::updateCountDownTips(int seconds) {
    AAKRoot::updateCountDownTips(engine::per_run<Session>().inGameplay ? seconds : 0);
}

void AntiAddictionPlatform::showDenyPopup() {
    // Closing comes before the user check, so nothing stale stays on screen even when no user is
    // left.
    LimitTipDialog::forceClose();
    dismissCountTimePop();
    const auto& user = AntiAddictionCore::getInstance().getCurrentUser();
    if (!user) return;
    const auto& config = CommonConfig::getInstance();
    const bool verified = user->accountType > USER_TYPE_UNKNOWN;
    // Serves both buttons: either one asks the host to quit.
    const auto quit = [] { AntiAddictionCore::getInstance().handleExit(); };
    LimitTipDialog::showLimitTipDialog(
        {verified ? view::e_DialogType::TIME_LIMIT : view::e_DialogType::REAL_NAME_REGISTER,
         USER_RESTRICT_TYPE_DENY,
         config.mentionTitle,
         verified ? config.mentionMessage + config.strictLimitMessage : config.unidentifyMessage,
         {quit, quit}});
}

}  // namespace com::tarvok::nbaddiction

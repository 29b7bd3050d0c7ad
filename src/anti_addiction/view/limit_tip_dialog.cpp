/*
 * Shows a notice, refuses or replaces one by type, and turns its buttons into actions.
 * showLimitTipDialog builds the view and has Setup choose the buttons from the notice's type and
 * restrict type. A click then runs a listener callback and dismisses, opens the registration form,
 * or asks the core to exit. The form answers through callbacks that hand the new identity to the
 * core before the notice closes.
 */
#include "anti_addiction/view/limit_tip_dialog.h"

#include <array>

#include "anti_addiction/anti_addiction_core.h"
#include "anti_addiction/view/overlay_panels.h"
#include "engine/core/per_run.h"

namespace com::tarvok::nbaddiction::view {
namespace {

using Answer = std::optional<entity::RegisterResponseData>;

struct LiveNotice {
    engine::Ref<LimitTipDialog> limitTipDialogWeakReference;
};

/// The controls of one kind of notice. A button without a label is hidden.
struct Controls {
    std::string confirm{};
    std::string quit{};
    bool auth_tip = false;
    bool auth_switch = false;
    bool force_quit = false;
};

// For TIME_LIMIT the restrict type decides: USER_RESTRICT_TYPE_DENY gives the exit button and the
// link to register another identity, while any other value gives a single button that just closes
// the notice.
Controls controls_of(const Notice& notice) {
    switch (notice.dialogType) {
        case e_DialogType::DEFAULT: break;
        case e_DialogType::REAL_NAME_REGISTER:
            return {.confirm = "开始实名认证", .quit = "退出游戏", .auth_tip = true, .force_quit = true};
        case e_DialogType::TIME_LIMIT:
            if (notice.restrictType == USER_RESTRICT_TYPE_DENY) {
                return {.quit = "退出游戏", .auth_switch = true, .force_quit = true};
            }
            // Nothing is asked of the player here, so there is no promise about what is asked to make.
            return {.quit = "我已了解"};
        case e_DialogType::PAYMENT_LIMIT: return {.confirm = "关闭", .quit = "返回游戏"};
        case e_DialogType::LOGIN_RETRY: return {.confirm = "重试", .quit = "退出"};
    }
    return {.confirm = "确定"};
}

/// The form answers a success only for an identity of a known type.
std::string user_label(const entity::RegisterResponseData& data) {
    constexpr std::array labels{"未认证用户", "8岁以下未成年用户", "16岁以下未成年用户", "18岁以下未成年用户",
                                "成年人用户"};
    // The account type is the index: 0 gives 未认证用户 and 4 gives 成年人用户. Outside 0 to 4, at() throws
    // std::out_of_range.
    return labels.at(data.accountType);
}

void toast_failure(const Answer& data, const std::string& without_reason) {
    // Without data the toast points to the network; with data its own msg wins, and without_reason
    // stands in when msg is empty.
    if (!data) return AAKRoot::showToast("无法完成实名认证，请确认网络情况并稍后重试。");
    AAKRoot::showToast(data->msg.empty() ? without_reason : data->msg);
}

}  // namespace

LimitTipDialog::LimitTipDialog(Wiring wiring) : BaseDialog(*wiring.group), _parts(std::move(wiring)) {
    _parts.bt_tip_confirm->on_click = engine::call(*this, &LimitTipDialog::onComfirm_Clicked);
    _parts.bt_tip_quit->on_click = engine::call(*this, &LimitTipDialog::onQuit_Clicked);
    _parts.ll_auth_switch->on_click = engine::call(*this, &LimitTipDialog::onSwitchAccount_Clicked);
}

void LimitTipDialog::showLimitTipDialog(const Notice& notice) {
    auto& live = engine::per_run<LiveNotice>().limitTipDialogWeakReference;
    // A notice already fading out does not count as open, so the new one may appear while it
    // fades.
    if (live && !live->IsDismissing()) {
        const e_DialogType open = live->_notice.dialogType;
        // An open DEFAULT or PAYMENT_LIMIT notice is replaced. While any other type is open, the
        // new notice is dropped and its listener is never called.
        if (open != e_DialogType::DEFAULT && open != e_DialogType::PAYMENT_LIMIT) return;
        live->dismiss(false);
    }
    // live refers to the per-run slot itself, so this assignment also records the notice for later
    // calls and for forceClose.
    live = AAKRoot::GetInstance().AddView(build_notice, "LimitTipDialog");
    live->Setup(notice);
    live->show();
}

void LimitTipDialog::forceClose() {
    // The slot is emptied first. If the notice is already fading out, dismiss ignores this call
    // and that fade runs on.
    const auto live = std::exchange(engine::per_run<LiveNotice>().limitTipDialogWeakReference, nullptr);
    if (live) live->dismiss(false);
}

void LimitTipDialog::Setup(const Notice& notice) {
    // Must come before setupByRestrictType, which reads the stored copy.
    _notice = notice;
    _parts.tv_title->set_text(notice.title.empty() ? "健康游戏提示" : notice.title);
    _parts.tv_content->setText(notice.content);
    setupByRestrictType();
}

void LimitTipDialog::setupByRestrictType() {
    const Controls controls = controls_of(_notice);
    _parts.bt_tip_confirm->setText(controls.confirm);
    _parts.bt_tip_confirm->object().set_active(!controls.confirm.empty());
    _parts.bt_tip_quit->setText(controls.quit);
    _parts.bt_tip_quit->object().set_active(!controls.quit.empty());
    _parts.ll_auth_tip->set_active(controls.auth_tip);
    _parts.ll_auth_switch->object().set_active(controls.auth_switch);
    forceQuitOnDismiss = controls.force_quit;
}

void LimitTipDialog::onComfirm_Clicked() {
    // The notice stays open beneath the form, and its positive callback waits for a successful
    // registration.
    if (_notice.dialogType == e_DialogType::REAL_NAME_REGISTER) return openRegistration();
    if (const auto& action = _notice.onResultListener.onPositiveButtonClicked) action();
    dismiss(true);
}

void LimitTipDialog::onQuit_Clicked() {
    // The notice stays, so that a host that is slow to quit lets nobody play on.
    if (forceQuitOnDismiss) return AntiAddictionCore::getInstance().handleExit();
    if (const auto& action = _notice.onResultListener.onNegativeButtonClicked) action();
    dismiss(true);
}

// The form may outlive its notice, so the callbacks below hold a handle and copies.

void LimitTipDialog::openRegistration() {
    const auto registered = [self = engine::Ref<LimitTipDialog>(*this), listener = _notice.onResultListener](
                                bool isok, const Answer& data) {
        if (!isok) return toast_failure(data, "无法完成实名认证，请检查证件号。");
        auto& core = AntiAddictionCore::getInstance();
        core.saveUserInfo();
        core.syncServerTime(data->srvTime);
        core.resetUserInfo(data->token, data->accountType, data->age);
        AAKRoot::showToast("实名认证成功，当前帐号为" + user_label(*data));
        // Called before the handle is tested, so the listener hears of the success even when the
        // notice is gone.
        if (listener.onPositiveButtonClicked) listener.onPositiveButtonClicked();
        if (self) self->dismiss(true);
    };
    // The last argument shows the same notice again from a copy. If this one is still open, that
    // call returns early, because REAL_NAME_REGISTER does not give way.
    RealNameDialog::openRealNameDialog(e_DialogStrictType::Cancelable, registered,
                                       [notice = _notice] { showLimitTipDialog(notice); });
}

void LimitTipDialog::onSwitchAccount_Clicked() {
    const auto switched = [self = engine::Ref<LimitTipDialog>(*this)](bool isok, const Answer& data) {
        if (!isok) return toast_failure(data, "无法完成实名认证，请稍后重试。");
        AntiAddictionCore::getInstance().resetUserInfo(data->token, data->accountType, data->age);
        // Only an adult identity closes the notice: USER_TYPE_ADULT with age 18 passes, with age
        // 17 the toast appears and the notice stays. The listener is not called either way.
        if (data->accountType != USER_TYPE_ADULT || data->age < 18)
            return AAKRoot::showToast("实名认证成功。");
        AAKRoot::showToast("实名认证成功，\n当前帐号为" + user_label(*data));
        if (self) self->dismiss(true);
    };
    RealNameDialog::openRealNameDialog(e_DialogStrictType::ByApi, switched, nullptr);
}

}  // namespace com::tarvok::nbaddiction::view

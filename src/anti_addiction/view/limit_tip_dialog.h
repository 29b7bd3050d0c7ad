#pragma once

#include <functional>
#include <string>

#include "anti_addiction/view/base_dialog.h"

namespace com::tarvok::nbaddiction::view {

enum class e_DialogType { DEFAULT, REAL_NAME_REGISTER, TIME_LIMIT, PAYMENT_LIMIT, LOGIN_RETRY };

/// What a notice's two buttons do. Either may be empty.
struct OnLimitDialogListener {
    std::function<void()>
        onPositiveButtonClicked{};  ///< Of a real-name notice: after a successful registration.
    std::function<void()> onNegativeButtonClicked{};
};

/// What a notice says. Its type and the restrict type decide which buttons it has.
struct Notice {
    e_DialogType dialogType = e_DialogType::DEFAULT;
    int restrictType = 0;
    std::string title;
    std::string content;
    OnLimitDialogListener onResultListener;
};

/// The notice dialog. At most one is live.
class LimitTipDialog : public BaseDialog {
public:
    struct Wiring {
        engine::Ref<engine::Group> group;
        engine::Ref<engine::Text> tv_title;
        engine::Ref<Paragraph> tv_content;
        engine::Ref<engine::Object> ll_auth_tip;
        engine::Ref<UIMarker> bt_tip_confirm;
        engine::Ref<UIMarker> bt_tip_quit;
        engine::Ref<engine::Button>
            ll_auth_switch;  ///< Invites a denied player to register another identity.
    };
    explicit LimitTipDialog(Wiring wiring);

    /// Replaces an open notice about payments, but gives way to any other.
    static void showLimitTipDialog(const Notice& notice);
    static void forceClose();

private:
    void Setup(const Notice& notice);
    void setupByRestrictType();
    void onComfirm_Clicked();
    void onQuit_Clicked();
    void onSwitchAccount_Clicked();
    void openRegistration();

    Wiring _parts;
    Notice _notice;
    bool forceQuitOnDismiss = false;
};

}  // namespace com::tarvok::nbaddiction::view

/*
 * Manages the single overlay canvas of a run, which carries toasts, alerts, dialogs, the waiting
 * layer and the countdown. GetInstance() builds the canvas on demand, while live() only looks, so
 * that requests to hide something need not create an overlay first. ByeBye() forgets the canvas at
 * once, so a later GetInstance() builds a new one even while the old one still shows its last
 * toasts.
 */
#include "anti_addiction/view/aak_root.h"

#include <fmt/format.h>

#include "anti_addiction/common_config.h"
#include "anti_addiction/view/overlay_panels.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace com::tarvok::nbaddiction::view {
namespace {

struct Overlay {
    engine::Ref<AAKRoot> m_Instance;
};

}  // namespace

engine::Ref<AAKRoot> AAKRoot::live() {
    return engine::per_run<Overlay>().m_Instance;
}

AAKRoot& AAKRoot::GetInstance() {
    auto& instance = engine::per_run<Overlay>().m_Instance;
    if (!instance) instance = engine::instantiate(build_overlay, engine::stage().kept_root(), "AAKCanvas");
    return *instance;
}

void AAKRoot::ByeBye() {
    // Cleared before anything is destroyed, so from here on live() no longer finds this overlay
    // and a second ByeBye() returns early.
    const auto overlay = std::exchange(engine::per_run<Overlay>().m_Instance, nullptr);
    if (!overlay) return;
    engine::Object& canvas = overlay->object();
    const engine::Object& toasts = *overlay->_parts.m_LayerToastView;
    if (toasts.children().empty()) return canvas.destroy();
    // An adult who has just registered is told so in the very frame in which the overlay goes.
    for (const auto& layer : canvas.children()) {
        if (layer.get() != &toasts) layer->destroy();
    }
    // Waits for the full life of a toast, enough even for one shown in this frame, and then
    // removes the canvas with the toast layer.
    overlay->after_real(ToastView::life_seconds, [&canvas] { canvas.destroy(); });
}

void AAKRoot::showToast(const std::string& text) {
    auto& toast = engine::instantiate(build_toast, *GetInstance()._parts.m_LayerToastView, "ToastView");
    toast.setup(text);
    toast.show();
}

void AAKRoot::showAlertDialog(const Alert& alert) {
    auto& dialog = engine::instantiate(build_alert, *GetInstance()._parts.m_LayerAlertView, "AlertDialog");
    dialog.setup(alert);
    dialog.show();
}

void AAKRoot::showProgressLayer(bool shown) {
    if (shown) engine::log::warning("showProgressLayer");
    // Hiding does nothing without an overlay; showing builds one if needed.
    if (shown || live()) GetInstance()._parts.m_ProgressWaitLayer->set_active(shown);
}

void AAKRoot::updateCountDownTips(int seconds) {
    engine::log::info(fmt::format("updateCountDownTips:{}", seconds));
    // The end of a countdown must not build an overlay merely to hide the plate in it.
    if (seconds <= 0 && !live()) return;
    const Wiring& parts = GetInstance()._parts;
    parts.countDownPlate->set_active(seconds > 0);
    // Above two minutes, whole minutes are shown, rounded down: 150 seconds read "2分钟", while 120
    // read "120秒".
    const std::string left =
        seconds > 120 ? fmt::format("{}分钟", seconds / 60) : fmt::format("{}秒", seconds);
    parts.m_LabelCountDown->set_text("距防沉迷下线还剩:" + left);
}

void AAKRoot::UpdateLayers() {
    if (!live()) return;
    const Wiring& parts = live()->_parts;
    // A dialog on its way out no longer counts, so the shadow can go while the dialog is still a
    // child of the layer. Each child of the dialog layer must carry a BaseDialog, as the result is
    // used unchecked.
    const auto is_open = [](const auto& view) { return !view->template get<BaseDialog>()->IsDismissing(); };
    parts.m_ShadowLayer->set_active(std::ranges::any_of(parts.m_LayerDialogView->children(), is_open));
}

void AAKRoot::updatePopupTip(const std::string& title, const std::string& text) const {
    PopCountTimeTipView& banner = *_parts.m_PopCountTimeTipView;
    // The text alone decides: when it is empty the banner is hidden, even if there is a title.
    banner.object().set_active(!text.empty());
    banner.updatePopupTip(title, text);
    if (CommonConfig::getInstance().enablePopupTips) banner.playShowAnimation();
}

}  // namespace com::tarvok::nbaddiction::view

#pragma once

#include <string>

#include "anti_addiction/view/alert_dialog.h"
#include "anti_addiction/view/pop_count_time_tip_view.h"
#include "engine/core/scene.h"

namespace com::tarvok::nbaddiction::view {

/// The kit's overlay, which lies over whatever scene is current. The first view that needs it makes it;
/// hiding something never does.
class AAKRoot : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> m_ShadowLayer;
        engine::Ref<engine::Object> m_ProgressWaitLayer;
        engine::Ref<engine::Object> m_LayerDialogView;
        engine::Ref<engine::Object> m_LayerAlertView;
        engine::Ref<engine::Object> m_LayerToastView;
        engine::Ref<PopCountTimeTipView> m_PopCountTimeTipView;
        engine::Ref<engine::Object> countDownPlate;
        engine::Ref<engine::Text> m_LabelCountDown;
    };
    explicit AAKRoot(Wiring wiring) : _parts(std::move(wiring)) {}

    static AAKRoot& GetInstance();
    /// Empty when there is no overlay.
    static engine::Ref<AAKRoot> live();
    /// Removes the overlay. A toast on it may still be read to its end.
    static void ByeBye();

    static void showToast(const std::string& text);
    static void showAlertDialog(const Alert& alert);
    static void showProgressLayer(bool shown);
    /// 0 or less hides the label.
    static void updateCountDownTips(int seconds);
    /// Has the shadow lie behind the notices and forms for as long as one is open.
    static void UpdateLayers();

    /// A new notice or form on top of the others, named with a number of its own.
    template <class Recipe>
    auto& AddView(const Recipe& recipe, const std::string& name) {
        return engine::instantiate(recipe, *_parts.m_LayerDialogView,
                                   name + "_" + std::to_string(++_views_made));
    }

    /// An empty text hides the tip banner.
    void updatePopupTip(const std::string& title, const std::string& text) const;
    void dismissCountTimePop() const { _parts.m_PopCountTimeTipView->object().hide(); }

private:
    Wiring _parts;
    int _views_made = 0;
};

}  // namespace com::tarvok::nbaddiction::view

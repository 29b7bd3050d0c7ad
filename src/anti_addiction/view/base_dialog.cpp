/*
 * Fades a view in and out, destroys it after the fade, and tells the overlay after each change.
 */
#include "anti_addiction/view/base_dialog.h"

#include "anti_addiction/view/aak_root.h"
#include "engine/core/log.h"

namespace com::tarvok::nbaddiction::view {

void BaseDialog::show() {
    m_FadeRunner.fadeIn();
    AAKRoot::UpdateLayers();
}

void BaseDialog::dismiss(bool withAnimation) {
    // Later calls do nothing, so fade-out and destruction are started only once.
    if (std::exchange(_dismissing, true)) return;
    engine::log::info("dismiss:" + object().name + "withAnimation:" + (withAnimation ? "True" : "False"));
    if (!withAnimation) m_FadeRunner.reset();
    m_FadeRunner.fadeOut([this] {
        object().destroy();
        AAKRoot::UpdateLayers();
    });
}

}  // namespace com::tarvok::nbaddiction::view

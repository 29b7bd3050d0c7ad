/*
 * Builds the payment panels in code: the waiting overlay, made once and then shown or hidden, and
 * the test store's dialog, whose buttons report to its component.
 */
#include "publisher/payment/payment_panels.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/layer_order.h"

namespace publisher {

using namespace foundation;
using engine::Object;

Object& build_payment_wait(Object& parent) {
    Object& canvas = engine::add_canvas(parent, "_Nimbra_ModelWait", layer_order::publisher_panel);
    // Hidden from the first: it is built before there is a language to fill its label from.
    canvas.hide();
    kit::blocker(canvas);
    Object& window = kit::image(canvas, "Window", {}, {148, 88}).object();
    kit::spinner(window, {0, 14});
    kit::label(window, "Payment_Wait", {0, -20}, {128, 20}, kit::light(12));
    return canvas;
}

FakeStoreDialog& build_fake_store_dialog(Object& root) {
    // One layer above the waiting overlay, which is up during a purchase and would otherwise
    // compete with this dialog for the same layer.
    root.add<engine::Canvas>(layer_order::publisher_panel + 1);
    // The buttons need the component as their target, but the component needs the texts, which are
    // built first. The reserved handle breaks this circle, and the add at the end supplies the
    // component.
    const auto dialog = root.reserve<FakeStoreDialog>();
    kit::blocker(root);
    Object& panel = root.add_child("DialogPanel", {}, {240, 156});
    panel.add<engine::Image>(kit::picture("Panel"));
    engine::Text& title = kit::text(panel, "DialogTitle", {0, 50}, {204, 24}, kit::dark(15));
    title.set_text("Test store");
    engine::Text& message = kit::text(panel, "DialogMessage", {0, 10}, {204, 48}, kit::dark(12));

    const auto button = [&](const std::string& label, float x, kit::Tone tone, bool ok) {
        kit::button(panel, "Button" + label, {x, -44}, {96, 36},
                    {.tone = tone, .action = engine::call(dialog, &FakeStoreDialog::answer, ok)})
            .label.set_text(label);
    };
    button("Cancel", -53, kit::Tone::blue, false);
    button("OK", 53, kit::Tone::red, true);
    return root.add<FakeStoreDialog>({.mDialogTitle = title, .mDialogMessage = message});
}

}  // namespace publisher

/*
 * Builds the promotion panel: a hidden canvas with a titled window, and in it a scroll view, its
 * bar and the column of pictures. The buttons are made later from build_item, and PictureColumn
 * lays them out afresh in each late update, so a picture takes its place whenever its download
 * ends.
 */
#include "publisher/webview/webview_panel.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/layer_order.h"

namespace publisher {
namespace {

using namespace foundation;
using engine::Object;

constexpr engine::Vec2 view_size{232, 196};
// Buttons are measured in picture units, 800 wide, and the column is scaled to the view: 232 / 800
// = 0.29.
constexpr float picture_scale = view_size.x / GViewButton::picture_width;

/// Stacks those of its object's children that are shown, in the middle of the view while they do not fill it.
class PictureColumn : public engine::Component {
public:
    PictureColumn(engine::ScrollView& view, Object& bar) : _view(view), _bar(bar) {}

private:
    void late_update() override {
        constexpr float gap = 24;
        // Starting a gap short leaves gaps between pictures but none above the first. Two pictures
        // 400 high get their centres at -200 and -624, and the depth ends at 824.
        float depth = -gap;
        for (const auto& picture : object().children()) {
            if (!picture->active_self()) continue;
            picture->position.y = -depth - gap - picture->size.y / 2;
            depth += gap + picture->size.y;
        }
        // From here on in view units: 824 becomes about 239, more than the view's 196, so it
        // scrolls. A single picture of 400 becomes 116, and the column moves down by 40 to the
        // middle.
        const float length = depth * picture_scale;
        _view->set_content_length(length);
        _bar->set_active(_view->most_offset() > 0);
        object().position.y = -std::max(0.0F, view_size.y - length) / 2;
    }

    engine::Ref<engine::ScrollView> _view;
    engine::Ref<Object> _bar;
};

GViewButton& build_item(Object& item) {
    auto& button = item.add<GViewButton>();
    item.add<engine::Image>();
    item.add<engine::Button>(engine::call(button, &GViewButton::OnPointerClick));
    return button;
}

}  // namespace

SimpleWebview& build_webview_panel(Object& root) {
    // Reserved first because the close button needs something to call, while the component itself
    // can be added only when the canvas and the column exist.
    const auto webview = root.reserve<SimpleWebview>();
    Object& canvas = engine::add_canvas(root, "WebviewCanvas", layer_order::publisher_panel);
    canvas.hide();
    const auto panel = kit::panel(canvas, "Webview",
                                  {.title_key = "Webview_Title",
                                   .size = {272, 316},
                                   .on_close = engine::call(webview, &SimpleWebview::Close)});

    constexpr float view_y = 30;
    auto& view = panel.body.add_child("ScrollView", {0, view_y}, view_size).add<engine::ScrollView>();
    Object& bar = kit::scroll_bar(panel.body, view, {view_size.x / 2 + 5, view_y});
    Object& contents = view.content().add_child("ItemContents");
    contents.scale = {picture_scale, picture_scale};
    contents.add<PictureColumn>(view, bar);

    kit::image(panel.body, "Sprite/Neko_Guide/Explain", {-84, -110});
    kit::label(panel.body, "Webview_Hint", {36, -110}, {160, 56}, kit::dark(12));
    return root.add<SimpleWebview>(
        {.WebviewCanvas = canvas.add<engine::Group>(), .ItemSample = build_item, .ItemContents = contents});
}

}  // namespace publisher

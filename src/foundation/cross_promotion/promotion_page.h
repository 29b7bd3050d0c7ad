#pragma once

#include <string>
#include <vector>

#include "engine/draw/text.h"
#include "engine/services/http.h"

namespace foundation {

/// What the two pages that advertise the developer's other games have in common.
class PromotionPage : public engine::Component {
public:
    /// Where one game is shown.
    struct Slot {
        engine::Ref<engine::Object> ad_jisya;  ///< All of it; hidden until it has loaded.
        engine::Ref<engine::Image> ad_RawImage;
        engine::Ref<engine::Text> text;
    };

    void Btn_Exit();

protected:
    explicit PromotionPage(engine::Ref<engine::Object> canvas) : _canvas(std::move(canvas)) {}

    /// Counts a start of the page's scene, and answers whether it is one on which the page is due.
    static bool count_start();
    static engine::Fetch fetch(const std::string& path);
    static void open_link(const std::string& link);

    // Each takes in one reply. When that is of no use the load stops: they answer with nothing or false,
    // having closed the page if that is called for.
    std::vector<std::string> take_links(const engine::HttpResponse& reply, size_t most);
    static bool take_picture(const engine::HttpResponse& reply, const Slot& slot);
    bool take_description(const engine::HttpResponse& reply, const Slot& slot);

    engine::Object& canvas() const { return *_canvas; }

private:
    void close_on_error(const char* what, const engine::HttpResponse& reply);

    engine::Ref<engine::Object> _canvas;
};

}  // namespace foundation

#pragma once

#include "engine/services/http.h"
#include "foundation/ui/scrolling_text.h"

namespace foundation {

/// The developer's news. Each item opens by itself once, and stays behind a button after that.
class Osirase_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> osirase;
        engine::Ref<ScrollingText> text;
        engine::Ref<engine::Object> no_news;  ///< Stands in the panel until a text arrives.
        engine::Ref<engine::Object> btn_osirase;
    };
    explicit Osirase_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// 0 hides the panel, and any other number shows it.
    void Btn_Osirase(int chk);

private:
    void start() override;
    void show_news(const engine::HttpResponse& reply);

    Wiring _wiring;
};

}  // namespace foundation

#pragma once

#include <functional>

#include "fishing/departure/departure.h"
#include "foundation/lists/page_gloop.h"
#include "foundation/ui/message_window.h"

namespace fishing {

/// The fish that live at a depth.
class TuriStart_Page_Gloop : public foundation::Page_Gloop {
public:
    using Page_Gloop::Page_Gloop;
    void Btn_Put(int nam) override;
};

using TuriStart_Page_Pre = Sakana_Page_Pre;

/// The departure panel: the player picks a sinker, which is the trip's depth, pays for it and sails.
class TuriStart_Manager : public engine::Component {
public:
    static constexpr const char* tag = "TuriStart_Manager";

    struct Wiring {
        std::function<void()> lock_home;  ///< Keeps the home screen from taking further taps.
        engine::Ref<engine::Object> canvas;
        engine::Ref<TuriStart_Page_Gloop> turiStart_Page_Gloop;
        engine::Ref<engine::Object> btn_L;
        engine::Ref<engine::Object> btn_R;
        engine::Ref<engine::Image> image_omori;
        engine::Ref<engine::Text> text_m;
        engine::Ref<engine::Text> text_money;
        GreyingButton btn_start;
    };
    explicit TuriStart_Manager(Wiring wiring);

    void Open();
    void Btn_L() { step(-1); }
    void Btn_R() { step(1); }
    void Btn_Start();
    void Btn_Exit();

private:
    void step(int by);
    void fill();
    int price() const;
    bool affordable() const;
    /// Whoever cannot pay for the shallowest trip may have it for a video.
    bool free_trip_on_offer() const { return _omori == 0 && !affordable(); }
    void Massage_Btn_Down(int nam);
    void turi_go(int omori);

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
    int _omori;
};

}  // namespace fishing

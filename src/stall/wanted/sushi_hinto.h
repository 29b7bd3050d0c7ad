#pragma once

#include "engine/draw/graphic.h"
#include "foundation/ui/message_window.h"

namespace stall {

class Override_Kyaku_Sushi_List;

/// The panel that offers to reveal a guest's wanted sushi for watching a video. It is its own object.
class Sushi_Hinto : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Object> btn_ad;
        engine::Ref<engine::Object> no_ad;  ///< Stands in the button's place when no video is ready.
    };
    explicit Sushi_Hinto(Wiring wiring);

    void Syoki_Set(int sushi, Override_Kyaku_Sushi_List& over_list);
    void Btn_Ad();
    void Btn_Exit();
    /// The reward without the video.
    void Tutorial_Set() { Message_Ad_Get(); }

private:
    void Massage_Btn_Down(int nam);
    void Message_Ad_Get();

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
    engine::Ref<Override_Kyaku_Sushi_List> _override_Kyaku_Sushi_List;
};

/// The tutorial's way to the guest book's hint panel.
class Sushi_Hinto_Gloop : public engine::Component {
public:
    static constexpr const char* tag = "Sushi_Hinto_Gloop";

    explicit Sushi_Hinto_Gloop(Sushi_Hinto& sushi_hinto);

    void Tutroal_Set() { _sushi_Hinto->Tutorial_Set(); }

private:
    engine::Ref<Sushi_Hinto> _sushi_Hinto;
};

}  // namespace stall

#pragma once

#include <deque>

#include "engine/draw/text.h"

namespace stall {

class Tyumon_Manager;

/// The banner that introduces a special guest at the first meeting. Nobody loses patience while it shows.
class SpGest_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        engine::Ref<engine::Object> sp_gest;
        engine::Ref<engine::Image> kyakuImage;
        engine::Ref<engine::Text> text_name;
    };
    explicit SpGest_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Waits its turn while another guest's banner shows.
    void Syoki_Set(int kya);

private:
    void start() override { _wiring.sp_gest->hide(); }
    engine::Routine show_banners();
    engine::Routine ensyutu_start(int kya);

    Wiring _wiring;
    std::deque<int> _kya_list;  ///< The guest on the banner, and those who wait for it.
};

}  // namespace stall

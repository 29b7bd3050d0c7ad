#pragma once

#include <vector>

#include "fishing/cast/sakana_put_manager.h"
#include "fishing/cast/turi_ito.h"
#include "fishing/cast/turi_tap_manager.h"
#include "fishing/cast/turibari.h"
#include "fishing/sea/iwa_gloop.h"
#include "fishing/sea/umi_gradation.h"

namespace fishing {

/// One cast: the sinker's way down to the trip's depth, up through the fish, and back under the rod.
class Turi_Cast : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> sora_haikei_gloop;  ///< The sky, the surface and all that floats on it.
        engine::Ref<engine::Animator> player_animator;
        engine::Ref<Turi_Ito> turi_ito;
        engine::Ref<engine::Object> omori_obj;
        engine::Ref<Turibari> turibari;
        engine::Ref<Turi_Tap_Manager> turi_Tap_Manager;
        engine::Ref<Sakana_Put_Manager> sakana_Put_Manager;
        engine::Ref<Umi_Gradation> umi_Gradation;
        engine::Ref<Iwa_Gloop> iwa_Gloop;
        engine::Ref<engine::Graphic> haikei_spriteRenderer;  ///< The deep sea's backdrop.
        std::vector<engine::Ref<engine::Object>> awa_obj;
    };
    explicit Turi_Cast(Wiring wiring);

    /// The angler swings the rod.
    engine::Routine swing();
    /// From the sinker's drop until it hangs under the rod again.
    engine::Routine dive();
    /// Takes the tackle away for good and shows the surface, wherever a cast had got to. Whoever awaits the
    /// cast ends that routine first.
    void put_away();

    const std::vector<engine::Ref<Sakana>>& hooked() const { return _wiring.turibari->hooked(); }
    void unhook(Sakana& fish) { _wiring.sakana_Put_Manager->Sakana_modosu(fish); }

private:
    void start() override;
    void update() override;

    engine::Routine leave_surface();
    engine::Routine descend(int depth);
    engine::Routine send_waves();
    engine::Routine reel_in();
    void set_ascending(bool on);
    void scroll_fish(float distance);
    void step_depth();
    void Sakana_remove(Sakana& fish);
    void show_surface();
    void show_bubbles(bool on);

    engine::Vec2 under_rod() const;
    engine::Tween move_sinker(float y, float seconds);
    /// Remembers a movement, so that `put_away` can end it.
    engine::Tween track(engine::Tween movement) { return _movements.emplace_back(std::move(movement)); }

    Wiring _wiring;
    std::vector<engine::Tween> _movements;
    std::vector<engine::Ref<Sakana>> _sakana_obj;  ///< Those that swim free.
    bool _hujyou_chk = false;
    int _sindo_cnt = 0;
    float _sindo_time_cnt = 0;
};

}  // namespace fishing

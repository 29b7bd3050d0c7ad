#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "fishing/sakana_tenmetu_color.h"

namespace fishing {

/// A fish on a pile.
class Sakana_Hune_Pre : public Sakana_Tenmetu_Color {
public:
    void Syoki_Set(bool tenmetu) { tenmetu_set_Sprite(tenmetu); }
};

/// Drops the unloaded fish onto the boats, where only the newest few of each pile go on tumbling.
class Sakana_Get_Gloop : public engine::Component {
public:
    /// Fish fall from somewhere between two points.
    struct Drop {
        float left = 0, right = 0, y = 0;
    };
    struct Wiring {
        engine::Ref<engine::Object> hune_gloop;  ///< What the boat's fish become children of.
        Drop hune_drop;
        engine::Ref<engine::Object> kobune_gloop;
        Drop kobune_drop;
    };
    explicit Sakana_Get_Gloop(const Wiring& wiring)
        : _hune{wiring.hune_gloop, wiring.hune_drop}, _kobune{wiring.kobune_gloop, wiring.kobune_drop} {}

    /// Drops fish `nam`, onto the extra boat with `basyo`; `chk` makes it flash.
    void Sakana_Get(int nam, bool basyo, bool chk);
    /// Freeze a whole pile, once it has had time to settle.
    void Hune_Stop() { freeze_later(_hune); }
    void Kobune_Stop() { freeze_later(_kobune); }

private:
    struct Pile {
        engine::Ref<engine::Object> parent;
        Drop drop;
        std::vector<engine::Ref<engine::Body>> fish{};  ///< Oldest first.
    };

    void freeze_later(const Pile& pile);

    Pile _hune;
    Pile _kobune;
};

}  // namespace fishing

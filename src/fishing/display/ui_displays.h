#pragma once

#include <vector>

#include "engine/draw/text.h"

namespace fishing {

/// The load on the boat and on the extra boat. With `chk`, a display pops.
class UI_Omosa : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> text_hune_omosa;
        engine::Ref<engine::Object> tuika_omosa_obj;
        engine::Ref<engine::Text> text_tuika_omosa;
    };
    explicit UI_Omosa(Wiring wiring) : _wiring(std::move(wiring)) { _wiring.tuika_omosa_obj->hide(); }

    void Omosa_Hune(int omosa, bool chk);
    void Omosa_Hune_Max();
    void Omosa_Tuika_Set() { _wiring.tuika_omosa_obj->show(); }
    void Omosa_Tuika(int omosa, bool chk);
    void Omosa_Tuika_Max();

private:
    void show_load(engine::Text& text, int omosa, int capacity, bool chk);

    Wiring _wiring;
};

/// The stamina: a rice ball for each cast that is left. Both changes take the new count.
class UI_Tairyoku : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::Image>> onigiri_obj;
        engine::Sprite full;
        engine::Sprite spent;
    };
    explicit UI_Tairyoku(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Tairyoku_minus(int tai) { change(tai, _wiring.spent); }
    void Tairyoku_plus(int tai) { change(tai - 1, _wiring.full); }

private:
    void change(int icon, const engine::Sprite& picture);

    Wiring _wiring;
};

/// The hooks left in this cast, beside the trip's sinker.
class UI_Turibari : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> text_turibari;
        engine::Ref<engine::Image> omori_image;
    };
    explicit UI_Turibari(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Turibari(int cnt, bool chk);

private:
    void created() override;

    Wiring _wiring;
};

}  // namespace fishing

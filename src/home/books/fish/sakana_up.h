#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "foundation/lists/star_gloop.h"

namespace home {

class Sakana_Manager;

/// A card for one topping that a fish gives, with the slices that a catch brings.
class Kirimi : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> kirimi_image;
        engine::Ref<engine::Text> text_name;
        engine::Ref<engine::Text> text_cnt;
    };
    explicit Kirimi(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// `hai` is the fish's position.
    void Syoki_Set(int sushi, int hai);

private:
    Wiring _wiring;
};

/// The detail of a fish that has been caught, which is its object.
class Sakana_Up : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sakana_Manager> sakana_Manager;
        engine::Ref<engine::Text> sakana_Name;
        engine::Ref<engine::Image> sakana_image;
        engine::Ref<foundation::Star_Gloop> star_gloop;
        engine::Ref<engine::Text> text_cnt;  ///< The catches to the next level.
        engine::Ref<engine::Text> text_omosa;
        engine::Ref<engine::Text> text_sindo;
        engine::Ref<engine::Image> omori_Image;
        std::vector<engine::Ref<Kirimi>> kirimi;
    };
    explicit Sakana_Up(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_Set(int hai);
    void Btn_Exit();

private:
    void show_fish(int id) const;

    Wiring _wiring;
    engine::Vec2 _image_room = _wiring.sakana_image->object().size;
};

}  // namespace home

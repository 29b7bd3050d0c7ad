#pragma once

#include "engine/draw/graphic.h"
#include "stall/counter/item_move_override.h"

// The tools that do nothing but send an item to the cutting board. Their items lie hidden until then.

namespace stall {

/// The rice tub.
class Ohitu : public ItemMove_Override {
public:
    Ohitu(Route route, engine::Object& nigiri_obj)
        : ItemMove_Override(std::move(route), 2), _nigiri_obj(nigiri_obj) {}

    void Manaita_Move(bool accepted);

private:
    void move_ok() override;

    engine::Ref<engine::Object> _nigiri_obj;
};

/// The nori box, with a sheet to wrap rice in and a band to tie a topping on.
class Nori : public ItemMove_Override {
public:
    enum class Kind { gunkan, obi };

    Nori(Route route, engine::Object& gunkan_obj, engine::Object& obi_obj)
        : ItemMove_Override(std::move(route), 3), _gunkan_obj(gunkan_obj), _obi_obj(obi_obj) {}

    void Gunkan_Move(bool accepted) { send(Kind::gunkan, accepted); }
    void Obi_Move(bool accepted) { send(Kind::obi, accepted); }

private:
    void send(Kind kind, bool accepted);
    void move_ok() override;

    engine::Ref<engine::Object> _gunkan_obj;
    engine::Ref<engine::Object> _obi_obj;
    Kind _move_nori = Kind::gunkan;
};

/// A topping plate, whose picture shows how much is left.
class Neta_Pre : public ItemMove_Override {
public:
    Neta_Pre(Route route, engine::SpriteRenderer& plate, engine::SpriteRenderer& slice)
        : ItemMove_Override(std::move(route), 3), _sprite(plate), _kirimi_sprite(slice) {}

    void Syoki_Neta_Set(int neta, int pieces);
    void Set_Neta_Cnt(int pieces);
    void Kirimi_Move(bool accepted) { item_move(accepted, _kirimi_sprite->object()); }

private:
    void move_ok() override;

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::SpriteRenderer> _kirimi_sprite;
    int _neta_nam = 0;
    int _cnt_wari = 0;  ///< A third of the starting pieces.
};

}  // namespace stall

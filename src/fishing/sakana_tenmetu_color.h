#pragma once

#include "engine/draw/graphic.h"

namespace fishing {

/// Flashes its object's picture through five colours while the fish is a rare one.
class Sakana_Tenmetu_Color : public engine::Component {
public:
    void tenmetu_set_Sprite(bool tenmetu) { tenmetu_set(object().get<engine::SpriteRenderer>(), tenmetu); }
    void tenmetu_set_Image(bool tenmetu) { tenmetu_set(object().get<engine::Image>(), tenmetu); }

protected:
    bool tenmetu_chk() const { return _tenmetu_chk; }

private:
    void shown() override;
    void tenmetu_set(engine::Ref<engine::Graphic> picture, bool tenmetu);
    engine::Routine flash();

    engine::Ref<engine::Graphic> _picture;
    engine::RoutineHandle _flashing;
    size_t _color_cnt = 0;
    bool _tenmetu_chk = false;
};

}  // namespace fishing

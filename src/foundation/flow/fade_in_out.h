#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "foundation/flow/scene_singleton.h"

namespace foundation {

/// Darkens the screen, loads the next scene and brightens it again. Nothing takes a tap meanwhile.
class FadeInOut : public SceneSingleton<FadeInOut> {
public:
    void FadeIn_Start(std::string screen_name);
    /// Whether the screen is darkening or brightening.
    bool fading() const { return _move || _image; }

private:
    enum class enumType { In, Out };

    void start() override { object().keep(); }
    void update() override;
    void on_scene_loaded() override;
    void begin(enumType type, float time);

    std::string _screen_name;
    engine::Ref<engine::Fill> _image;
    enumType _type = enumType::In;
    float _time = 0;
    bool _move = false;
};

}  // namespace foundation

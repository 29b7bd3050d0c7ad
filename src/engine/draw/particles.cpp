/*
 * Throws sprites from an object, moves them on each update and draws them fading out. `play` emits
 * the burst and opens the steady flow, `stop` ends only the flow, and being hidden also drops the
 * particles in the air. `update` is where they age and die; `draw` only reads them.
 */
#include "engine/draw/particles.h"

#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float fade_seconds = 0.3F;

float within(Particles::Range range) {
    return random::real(range.least, range.most);
}

}  // namespace

void Particles::play() {
    _emitting = true;
    for (int i = 0; i < _recipe.burst; ++i) emit();
}

void Particles::shown() {
    if (_recipe.play_when_shown) play();
}

void Particles::hidden() {
    stop();
    _particles.clear();
}

void Particles::emit() {
    Particle particle;
    particle.position = _recipe.area * Vec2{random::real(-0.5F, 0.5F), random::real(-0.5F, 0.5F)};
    const float direction = radians(within(_recipe.direction));
    particle.velocity = Vec2{std::cos(direction), std::sin(direction)} * within(_recipe.speed);
    particle.color = random::pick(_recipe.colors);
    particle.seconds_left = within(_recipe.seconds);
    particle.scale = within(_recipe.scale);
    particle.spin = within(_recipe.spin);
    _particles.push_back(particle);
}

void Particles::update() {
    const float step = delta_time();
    if (_emitting) _owed += _recipe.per_second * step;
    // The fraction left over is carried to the next update: at 30 a second and steps of 1/60, 0.5
    // is owed each time, so every second update emits one.
    while (_owed >= 1) {
        emit();
        _owed -= 1;
    }
    for (Particle& particle : _particles) {
        particle.velocity += _recipe.gravity * step;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        particle.seconds_left -= step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.seconds_left <= 0; });
}

void Particles::draw(Painter& painter, const View& view) const {
    const Sprite& sprite = _recipe.sprite;
    if (!sprite) return;
    // Off the canvas, this turns canvas units into world units, for the particle's position and
    // its sprite's size alike.
    const float unit = view.on_canvas ? 1 : 1 / canvas_units_per_world_unit;
    for (const Particle& particle : _particles) {
        View own = view;
        own.to_screen = view.to_screen * Transform::of(particle.position * unit,
                                                       Vec2{unit, unit} * particle.scale, particle.angle);
        // Opaque until the last 0.3 seconds: with 0.15 left, the alpha is 0.5.
        const Color fading = white.with_alpha(std::min(1.0F, particle.seconds_left / fade_seconds));
        painter.picture(sprite->picture, sprite->pixels, own.place(sprite->box),
                        particle.color * fading * color * view.tint);
    }
}

}  // namespace engine

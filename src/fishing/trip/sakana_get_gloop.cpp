#include "fishing/trip/sakana_get_gloop.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/save/save_data.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::Body;
using engine::Vec2;
namespace random = engine::random;

constexpr int bluefin_tuna = 19;
/// In world units, and the same for every species: fish lie over one another, or a full boat would carry a
/// tower.
constexpr Vec2 solid_core{0.36F, 0.12F};

Body& make_fish(engine::Object& fish, int nam, bool tenmetu) {
    const float scale = nam == bluefin_tuna ? 0.3F : 0.5F;
    fish.scale = {scale, scale};
    fish.angle = random::real(-35, 35);
    auto& picture = fish.add<engine::SpriteRenderer>(fish_picture(nam));
    picture.flip_x = random::integer(0, 2) == 1;
    fish.add<Sakana_Hune_Pre>().Syoki_Set(tenmetu);
    fish.add<engine::Collider>(engine::Collider::box(solid_core / scale));
    return fish.add<Body>(Body::Kind::dynamic);
}

}  // namespace

void Sakana_Get_Gloop::Sakana_Get(int nam, bool basyo, bool chk) {
    play_se(fmt::format("Turiage{}", engine::now().local().millisecond % 2));
    Pile& pile = basyo ? _kobune : _hune;
    const Vec2 place{random::real(pile.drop.left, pile.drop.right), pile.drop.y};
    pile.fish.emplace_back(make_fish(pile.parent->add_child("Sakana_Hune", place), nam, chk));

    const int turiage_max = Game_Data::Turibari_Max.at(SaveData::Instance().Hune_Lv) + 1;
    if (const auto surplus = std::ssize(pile.fish) - turiage_max; surplus > 0) {
        pile.fish[surplus - 1]->set_kind(Body::Kind::fixed);
    }
}

void Sakana_Get_Gloop::freeze_later(const Pile& pile) {
    // On the clock that the fish fall by, so that none is caught in mid-air while the game is held still.
    after(2, [&pile] {
        for (const auto& fish : pile.fish) fish->set_kind(Body::Kind::fixed);
    });
}

}  // namespace fishing

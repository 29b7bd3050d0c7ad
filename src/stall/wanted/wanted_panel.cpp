/*
 * Builds the slots and the hint panel and wires them up. Buttons are bound to a reserved
 * reference, because the component they call is added last, with those same buttons in its wiring.
 * Pictures and the choice of what is visible are left to the Syoki_Set of each class.
 */
#include "stall/wanted/wanted_panel.h"

#include <algorithm>

#include "foundation/data/game_data.h"
#include "foundation/ui/centred_rows.h"
#include "foundation/ui/kit.h"

namespace stall {

using namespace foundation;

namespace {

using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Enlarges the wanted sushi of a guest who wants few enough to leave room for it.
class FillsItsRow : public engine::Component {
    // Counts the active children anew at each update, so the scale follows when the card switches
    // slots on or off. Three cells of 43 at 4/3 make 172, the width of four plain cells; four
    // enlarged ones would need about 229.
    void late_update() override {
        const auto shown = std::ranges::count_if(object().children(), &Object::active_self);
        object().scale = Vec2{1, 1} * (shown <= 3 ? 4.0F / 3 : 1);
    }
};

engine::Image& silhouette(Object& parent, Vec2 place, Vec2 size) {
    engine::Image& image = kit::image(parent, "", place, size);
    image.object().name = "Shadow";
    // Leaves only a dark shape of the picture, which Syoki_Set of the slot or the panel supplies.
    image.color = engine::black.with_alpha(0.7F);
    return image;
}

Object& build_hint_button(Object& slot, Ref<Btn_Sushi> sushi) {
    // Covers the whole slot, so a tap anywhere on it counts. The badge shares its place with the
    // stars, as Btn_Sushi shows only one of the two.
    Object& button = slot.add_child("Btn_Hint", {}, slot.size);
    button.add<engine::Button>(call(sushi, &Btn_Sushi::Btn_Hint));
    kit::image(button, "Badge", {0, -13}, {36, 14});
    kit::label(button, "Hint", {0, -13}, {32, 12}, kit::light(9));
    return button;
}

Btn_Sushi& build_slot(Object& slot, Ref<Sushi_Hinto> hint) {
    slot.add<engine::Image>(kit::picture("Card"));
    return slot.add<Btn_Sushi>({
        .sushi_Hinto = hint,
        .sushiImage = kit::image(slot, "", {0, 7}, {38, 28}),
        .sushiImage_shadow = silhouette(slot, {0, 8}, {38, 28}),
        .star_Gloop = kit::stars(slot, {0, -13}, 7.2F),
        .btn_obj = build_hint_button(slot, slot.reserve<Btn_Sushi>()),
        .chkObj = kit::image(slot, "Check", {13, 15}, {17, 17}).object(),
    });
}

}  // namespace

std::vector<Ref<Btn_Sushi>> build_wanted_sushi(Object& parent, Vec2 place, Ref<Sushi_Hinto> hint) {
    Object& group = parent.add_child("Sushi_Gloop", place);
    // Two rows of four such cells give the box of 172 x 94.
    group.add<CentredRows>(4, Vec2{43, 47});
    group.add<FillsItsRow>();
    std::vector<Ref<Btn_Sushi>> slots;
    // Slot i must stay at position i, since the card fills the slots by index from the guest's
    // list.
    for (size_t i = 0; i < longest(Game_Data::SP_Gest_Sushi); ++i)
        slots.emplace_back(build_slot(group.add_child("Btn_Sushi_" + std::to_string(i), {}, {42, 45}), hint));
    return slots;
}

Sushi_Hinto& build_hint_panel(Object& parent) {
    Object& holder = parent.add_child("Sushi_Hinto");
    const auto hint = holder.reserve<Sushi_Hinto>();
    Object& body = kit::panel(holder, "Hint",
                              {.title_key = "Hint",
                               .size = {216, 216},
                               .place = {0, 24},
                               .on_close = call(hint, &Sushi_Hinto::Btn_Exit)})
                       .body;
    Object& card = kit::image(body, "Cell", {0, 40}, {112, 76}).object();
    engine::Image& shadow = silhouette(card, {0, 2}, {88, 64});
    kit::text(card, "Question", {}, {}, kit::outlined(28, kit::gold)).set_text("?");
    kit::label(body, "Hint_Help", {0, -23}, {186, 42}, kit::dark(11));
    holder.hide();
    // The button and the notice lie on the same spot, as Syoki_Set shows just one of them.
    return holder.add<Sushi_Hinto>({
        .image = shadow,
        .btn_ad = kit::button(body, "Btn_Ad", {0, -70}, {156, 38},
                              {.key = "Btn_AdOk",
                               .tone = kit::Tone::green,
                               .icon = "Video",
                               .action = call(hint, &Sushi_Hinto::Btn_Ad)})
                      .object,
        .no_ad =
            kit::label(body, "Hint_No_Video", {0, -70}, {186, 38}, {.size = 11, .color = kit::red}).object(),
    });
}

}  // namespace stall

/*
 * Builds the ending: a still night sky, and over it one tall roll that carries the logo, the cast,
 * the guests, the fish, the sushi, the libraries and the finale. Every section hangs below the
 * roll's origin at a fixed depth, and Ending_Manager moves the roll alone. The hint, the press
 * area and the skip button are on the canvas instead, so they stay where they are. The manager is
 * reserved before the controls that call it and added last, when the roll, the controls and the
 * guests' cells are ready.
 */
#include "home/ending/ending_scene.h"

#include <array>

#include <fmt/format.h>

#include "engine/draw/animator.h"
#include "foundation/cross_promotion/cross_promotion_panels.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/ui/kit.h"
#include "home/ending/ending_manager.h"

namespace home {
namespace {

using namespace foundation;
using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace tween = engine::tween;

constexpr Color moonlight = Color::hex(0xc9d6f5);
/// The finale stands on the quay at night: what is under the stall's lanterns is warm, and what is beyond
/// them is in the moon's light.
constexpr Color under_lanterns{0.96F, 0.88F, 0.80F};
constexpr Color beside_lanterns{0.86F, 0.84F, 0.88F};

/// Where each section's heading is, below the roll's origin. The finale is in the middle when the roll stops.
namespace depth {
// These are set by hand and not measured, so a section that outgrows its gap runs into the next
// heading. Moving one down means moving those after it, and Ending_Manager::objMaxY for the
// finale. The logo's is negative, which puts it above the origin.
constexpr float logo = -60;
constexpr float cast = 100;
constexpr float guests = 790;
constexpr float sea = 1410;
constexpr float sushi = 1790;
constexpr float libraries = 2040;
}  // namespace depth

/// The middle of a cell in a grid that hangs from y = 0. A short last row is centred.
Vec2 grid_place(int index, int count, int columns, Vec2 cell) {
    // With 5 cells in 2 columns of 128 by 110, index 3 is in a full row and lands at 64, -165.
    // Index 4 is alone in its row, so it lands in the middle at 0, -275.
    const int row = index / columns;
    const int in_row = std::min(columns, count - row * columns);
    return cell * Vec2{static_cast<float>(index % columns) - static_cast<float>(in_row - 1) / 2,
                       -0.5F - static_cast<float>(row)};
}

/// A heading on a curtain. The answer's origin is just beneath it.
Object& add_section(Object& roll, const std::string& key, float depth) {
    // The origin is 26 below the heading and the curtain is raised by the same 26, which brings
    // the curtain back to `depth`. For the cast, at 100, the origin is at -126 and the curtain at
    // -100.
    Object& section = roll.add_child(key, {0, -depth - 26});
    kit::label(kit::image(section, "Curtain", {0, 26}, {168, 34}).object(), key, {0, 3}, {152, 22},
               kit::light(15));
    return section;
}

// The position is where the puppet's feet stand, so scaling it does not lift it off the ground.
// The pose goes to the animator as its "Ugoki" parameter.
Object& add_actor(Object& parent, const std::string& puppet, int pose, Vec2 feet, float scale) {
    Object& actor = parent.add_child(puppet, feet);
    actor.scale = {scale, scale};
    actor.add<engine::Animator>("Animator/Actor/" + puppet).set_integer("Ugoki", pose);
    return actor;
}

void light(Object& object, Color light) {
    object.add<engine::Group>().tint = light;
}

// The movement starts from the height the object has now, so it must be in place before this is
// called. It runs between that height and `rise` above it, without end.
void sway(Object& object, float rise, float seconds) {
    tween::move_y(object, object.position.y + rise, seconds)
        .ease(Ease::in_out_sine)
        .loops(engine::forever, engine::Loop::yoyo);
}

// Goes on the canvas and not on the roll, so the sky stands still while the credits pass.
void build_night(Object& canvas) {
    kit::image(canvas, "Sprite/Credits/Night");
    canvas.add_child("Fireflies")
        .add<engine::Particles>(engine::Particles::Recipe{
            .sprite = kit::picture("Sparkle"),
            .colors = {kit::gold, moonlight},
            .per_second = 4,
            .play_when_shown = true,
            .area = engine::canvas_size,
            .seconds = {1.5F, 3},
            .speed = {2, 6},
            .scale = {0.3F, 0.6F},
            .spin = {-30, 30},
        });
}

void build_cast(Object& section) {
    struct Role {
        const char *puppet, *name, *line;
        int pose;
        float scale;
    };
    constexpr std::array<Role, 6> cast{{
        {"Neko", "Name_3", "Credits_Role_3", 1, 1.5F},
        {"Player", "Name_0", "Credits_Role_0", 3, 1.2F},
        {"Taisyou", "Name_2", "Credits_Role_2", 2, 1.2F},
        {"Onnna", "Name_5", "Credits_Role_5", 9, 1.2F},
        {"Yoppa", "Name_4", "Credits_Role_4", 0, 1.2F},
        {"Danbo", "Credits_Kitten", "Credits_Role_Kitten", 5, 1.7F},
    }};
    // The first row is 54 below the section's origin and each one after it 102 lower, so the sixth
    // is at -564. The next heading has to stay clear of that.
    float y = -54;
    float side = -1;
    for (const Role& role : cast) {
        // `side` flips with each row: the first has its picture at -76 and its text at 52, the
        // second the other way round. The feet are 35 below the medallion's middle.
        kit::image(section, "Sprite/Credits/Medallion", {side * 76, y});
        add_actor(section, role.puppet, role.pose, {side * 76, y - 35}, role.scale);
        kit::label(section, role.name, {-side * 52, y + 14}, {150, 26}, kit::outlined(19, kit::gold));
        kit::label(section, role.line, {-side * 52, y - 18}, {146, 32},
                   {.size = 11, .color = engine::white, .align = engine::Align::top});
        y -= 102;
        side = -side;
    }
}

/// A lantern floats for each guest, and the guest's picture, when there is one, covers it.
std::vector<Ref<SpGs>> build_guests(Object& section) {
    constexpr int count = std::ssize(Game_Data::Gest_List);
    std::vector<Ref<SpGs>> cells;
    // The cells are collected in the order of the guests' numbers, and this has to stay so:
    // Ending_Manager::start gives each cell its place in the vector as the guest.
    for (int nam = 0; nam < count; ++nam) {
        Object& cell = section.add_child(fmt::format("SpGs_{}", nam), grid_place(nam, count, 2, {128, 110}));
        // The lantern and the picture float on an object of their own, so the name beneath them
        // keeps still.
        Object& afloat = cell.add_child("Afloat", {0, 10});
        // A sway takes 1.4, 1.6 or 1.8 seconds by turns, so that neighbouring lanterns do not move
        // in step.
        sway(afloat, 3, 1.4F + 0.2F * static_cast<float>(nam % 3));
        kit::image(afloat, "Sprite/Credits/Lantern");
        // The picture is left empty here; SpGs::Syoki_Set gives it a sprite or hides it, and the
        // lantern behind stays either way.
        cells.emplace_back(cell.add<SpGs>({
            .cr_image = kit::image(afloat, ""),
            .text_name = kit::text(cell, "Name", {0, -43}, {122, 18}, kit::light(13)),
        }));
    }
    return cells;
}

void build_fish(Object& section) {
    constexpr int count = std::ssize(Game_Data::Sakana_List);
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("Sakana_{}_0", Game_Data::Sakana_List.at(i));
        Object& fish = section.add_child(name, grid_place(i, count, 4, {66, 45}));
        const Vec2 size = engine::sprite("Sprite/Sakana", name)->native_size();
        // Fits the fish into 58 by 38 without changing its proportions, and the 1 keeps a small
        // one from being enlarged. A sprite of 116 by 38 is halved by its width.
        fish.scale = Vec2{1, 1} * std::min({1.0F, 58 / size.x, 38 / size.y});
        fish.add<engine::Animator>("Animator/Sakana/" + name);
    }
}

void build_sushi(Object& section) {
    constexpr int count = std::ssize(Game_Data::Sushi_List);
    constexpr int columns = 7;
    constexpr Vec2 cell{38, 37};
    for (int id = 0; id < count; ++id) {
        const Vec2 place = grid_place(id, count, columns, cell);
        // The stand is added before the sushi and 11 lower, so the sushi rests on top of it.
        kit::image(section, "Sprite/Credits/Geta", place - Vec2{0, 11});
        kit::image(section, fmt::format("Sprite/Sushi/Sushi_{}", id), place, {35, 26});
    }
}

void build_libraries(Object& section) {
    // The names are the same in every language, so they are set as plain text, while the headings
    // are looked up by key.
    const auto names = [&](float y, const char* text) {
        kit::text(section, "Names", {0, y}, {}, kit::light(12)).set_text(text);
    };
    const auto heading = [&](float y, const char* key) {
        kit::label(section, key, {0, y}, {250, 16}, {.size = 11, .color = kit::gold});
    };
    names(-42,
          "SDL2 · SDL2_image · SDL2_ttf\nSDL2_mixer · Box2D · libcurl\n"
          "OpenSSL · zlib · iconv\nnlohmann-json · fmt · CLI11");
    heading(-102, "Credits_Tools");
    names(-128, "librsvg · abcMIDI · SoX\nFluidSynth · FluidR3_GM");
    heading(-172, "Credits_Font");
    names(-190, "Noto Sans CJK");
}

// Its origin is the middle of the screen when the roll stops, so the heights here can be read as
// heights on the screen at the end.
void build_finale(Object& finale) {
    kit::image(finale, "Sprite/Credits/Quay", {0, -116});
    Object& stall = finale.add_child("Stall", {0, -128});
    stall.scale = {1.35F, 1.35F};
    // The lanterns' light on the paving, without its sparkle on the water, which is not below this quay.
    Object& glow = stall.add_child("Glow", {0, 30}, {240, 212});
    // The box is 30 above the stall's origin and the light 30 below the middle of the box, so the
    // light still lines up with the stall. What hangs lower than 76 below that origin is cut off.
    glow.add<engine::Clip>();
    kit::sprite(glow, "Sprite/Stage/Stall_Light", {0, -30});
    Object& lit = stall.add_child("Lit");
    light(lit, under_lanterns);
    kit::sprite(lit, "Sprite/Stage/Stall_Back");
    // Added between the stall's back and front, so that the player stands inside it.
    add_actor(lit, "Player", 3, {0, 26}, 1);
    kit::sprite(lit, "Sprite/Stage/Stall_Front");
    // Those outside the lanterns' light are children of the stall and carry a tint of their own.
    // Under `lit` they would come under its warm tint as well.
    light(add_actor(stall, "Yoppa", 0, {-78, -8}, 1), beside_lanterns);
    add_actor(lit, "Onnna", 14, {-40, -20}, 1);
    light(add_actor(stall, "Taisyou", 2, {52, -16}, 1), beside_lanterns);
    add_actor(lit, "Neko", 4, {4, -30}, 1);
    kit::label(finale, "Credits_You", {0, 180}, {260, 20}, kit::light(13));
    kit::label(finale, "Credits_Thanks", {0, 142}, {250, 40}, kit::outlined(26, kit::gold));
    // It belongs to the finale, so it arrives with it, at the point where a press on the roll
    // leaves.
    auto& hint = kit::label(finale, "Credits_Tap", {0, -226}, {250, 18}, kit::outlined(12));
    tween::fade(hint, 0.4F, 1).loops(engine::forever, engine::Loop::yoyo);
}

}  // namespace

void build_ending_scene(Object& root) {
    Object& canvas = kit::screen(root);
    build_night(canvas);

    Object& roll = canvas.add_child("Roll");
    kit::image(roll, "", {0, -depth::logo}, {240, 120}).object().add<LocalizedImage>("Logo");
    kit::label(roll, "Story_12", {0, -depth::logo - 80}, {260, 22}, {.size = 14, .color = moonlight});
    build_cast(add_section(roll, "Credits_Cast", depth::cast));
    auto guests = build_guests(add_section(roll, "Credits_Guests", depth::guests));
    build_fish(add_section(roll, "Credits_Sea", depth::sea));
    build_sushi(add_section(roll, "Credits_Sushi", depth::sushi));
    build_libraries(add_section(roll, "Credits_Libraries", depth::libraries));
    // The roll stops on reaching objMaxY, and a child at minus that height is then at the middle
    // of the canvas. Using the constant itself keeps the two together.
    build_finale(roll.add_child("Finale", {0, -Ending_Manager::objMaxY}));

    auto& hint = kit::label(canvas, "Credits_Hold", {0, 60}, {250, 18}, {.size = 12, .color = moonlight});
    // The hint stays for 4 seconds and is gone after 5.5.
    tween::fade(hint, 0, 1.5F).delay(4);

    Object& holder = root.add_child("Ending_Manager");
    const auto manager = holder.reserve<Ending_Manager>();
    // The press area fills the whole canvas, so the skip button is added after it to lie on top
    // and get its own presses.
    Object& press = canvas.add_child("Btn_Enter", {}, engine::canvas_size);
    press.add<RollPress>(manager);
    const auto skip = kit::button(canvas, "Btn_Skip", {106, 236}, {64, 28},
                                  {.key = "Credits_Skip",
                                   .tone = kit::Tone::blue,
                                   .text_size = 11,
                                   .action = engine::call(manager, &Ending_Manager::Btn_Skip)});
    // The manager keeps the very roll and controls made above; `guests` is moved from and is not
    // to be used after this.
    holder.add<Ending_Manager>(
        {.endingObj = roll, .btnObj = press, .btn_skip = skip.object, .spGs = std::move(guests)});
    build_promotion_list_page(canvas);
}

}  // namespace home

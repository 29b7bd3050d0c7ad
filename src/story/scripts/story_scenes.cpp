/*
 * Holds the twelve scene builders, each of which sets a stage and hands its cast to a story. The
 * cast is an argument of tell, so all of it exists before the canvas and the dialogue are added.
 * Each cast is a braced list that must follow the field order of that story's Cast, and its items
 * are built from left to right.
 */
#include "story/scripts/story_scenes.h"

#include <array>

#include "foundation/flow/scenes.h"
#include "foundation/ui/kit.h"
#include "story/scripts/stories.h"
#include "story/stage/quay.h"
#include "story/talk/dialogue_panel.h"

namespace story {
namespace {

using engine::Object;
using engine::Vec2;
namespace kit = foundation::kit;

constexpr Vec2 behind_the_counter{0.02, 0.89};
// Stories 2 and 3 use it as a whole place; stories 0 and 7 take only its x.
constexpr Vec2 right_stool{0.85, 0.25};

/// Lays the black, the dialogue and the skip button over the stage, and gives them to the story.
template <class Story>
void tell(Object& root, const typename Story::Cast& cast) {
    Object& canvas = kit::screen(root);
    // Added before the dialogue and the skip button, so it comes first of the three on the canvas.
    auto& black = canvas.add_child("Anten", {}, engine::canvas_size).add<engine::Fill>(engine::black);
    const Dialogue dialogue = build_dialogue_panel(canvas);
    const auto skip =
        kit::button(canvas, "Btn_Skip", {98, 234}, {80, 30},
                    {.key = "Story_Skip", .tone = kit::Tone::blue, .text_size = 11, .icon = "Skip"});
    const Tark_Story::Wiring wiring{
        .tark_Manager = dialogue.talk,
        .serifu_Manager = dialogue.canvas,
        .serect_Manager = dialogue.choice,
        .btn_skip = skip.object,
        .anten_image = black,
    };
    // Set last, because the two need each other: the wiring holds the button's object, and the
    // click needs the finished story.
    skip.button.on_click =
        engine::call(root.add_child("Tark_Story").add<Story>(wiring, cast), &Story::Btn_Skip);
}

Quay quay_with_stall(Object& root, Hour hour) {
    const Quay quay(root, hour);
    quay.add_stall();
    return quay;
}

void build_story_0(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::dusk);
    tell<Tark_Story_0>(root, {quay.add_player(), shifted(quay.add_cat(), {0.22, 0}),
                              shifted(quay.add_drunk(), {right_stool.x, 0}), quay.add_stall_voice(),
                              quay.add_cut_in("Sushi_Cutin", {0, -2.2})});
}

void build_story_1(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::dusk);
    // The stage itself is built at dusk; the day is a separate prop, which the script can show and
    // hide.
    tell<Tark_Story_1>(root, {quay.add_player(), shifted(quay.add_cat(), {0.24, 0}), quay.add_master(),
                              quay.add_flashback(Hour::day)});
}

void build_story_2(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::night);
    tell<Tark_Story_2>(root,
                       {quay.add_player(), quay.add_cat(right_stool), quay.add_drunk(), quay.add_woman()});
}

void build_story_3(Object& root) {
    // Does not use quay_with_stall, because here the stall is a member of the cast and is added in
    // the list below. Adding it first as well would make two.
    const Quay quay(root, Hour::dusk);
    tell<Tark_Story_3>(
        root, {quay.add_player(behind_the_counter), quay.add_cat(right_stool), quay.add_box_cat({0.38, 0.17}),
               quay.add_master(), quay.add_flashback(Hour::winter), quay.add_snow(), quay.add_stall()});
}

void build_story_4(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::day);
    // The prop is made with the tipped bucket; the upright one comes along as a bare sprite, the
    // kind that Prop::becomes takes.
    tell<Tark_Story_4>(root, {quay.add_player(), shifted(quay.add_cat(), {0.36, -0.06}),
                              quay.add_standing_prop("Bucket_Tipped", {0.95, -0.8}),
                              engine::sprite("Sprite/Stage/Bucket_Upright")});
}

void build_story_5(Object& root) {
    // The one scene without a stall. Its prop named camera is filled with quay.whole(), so cues
    // given to camera act on that object.
    const Quay quay(root, Hour::winter);
    quay.tint_sepia();
    tell<Tark_Story_5>(root, {quay.add_master({-5.5, 0.21}), quay.add_box_cat({0.2, 0.5}),
                              shifted(quay.add_winter_woman(), {-0.2, 0}), quay.add_kitten(), quay.whole()});
}

void build_story_6(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::night);
    tell<Tark_Story_6>(
        root, {shifted(quay.add_player(), {0.2, 0}), shifted(quay.add_cat(), {0.78, 0}), quay.add_woman()});
}

void build_story_7(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::night);
    tell<Tark_Story_7>(
        root, {shifted(quay.add_player({-0.02, -0.3}), {-0.22, -0.02}), quay.add_cat({right_stool.x, -0.3})});
}

void build_story_8(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::night);
    tell<Tark_Story_8>(root, {shifted(quay.add_player(), {0.2, 0}), quay.add_cat(),
                              shifted(quay.add_woman(), {-0.22, 0.04}), quay.add_master()});
}

void build_story_9(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::night);
    // The master comes before the woman, the reverse of story 8, because the two Cast structs
    // differ in order.
    tell<Tark_Story_9>(root, {quay.add_player(), quay.add_cat(), shifted(quay.add_master(), {0.12, 0}),
                              quay.add_woman(), quay.add_front_prop("Letter")});
}

void build_story_10(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::day);
    tell<Tark_Story_10>(root, {quay.add_player(), quay.add_cat(), shifted(quay.add_master(), {0.24, 0})});
}

void build_story_11(Object& root) {
    const Quay quay = quay_with_stall(root, Hour::dusk);
    tell<Tark_Story_11>(root, {quay.add_player(), quay.add_cat(), quay.add_master()});
}

}  // namespace

void add_story_scenes(engine::Stage& stage) {
    // Entry n gets the name of foundation::scenes::stories[n], so builders[3] goes with
    // stories[3]. Both lists must keep the same order, and the other needs at least 12 entries.
    // The builders are only passed on here, not called.
    const std::array<engine::SceneBuilder, 12> builders{
        build_story_0, build_story_1, build_story_2, build_story_3, build_story_4,  build_story_5,
        build_story_6, build_story_7, build_story_8, build_story_9, build_story_10, build_story_11};
    for (size_t story = 0; story < builders.size(); ++story)
        stage.add_scene(std::string(foundation::scenes::stories[story].name), builders[story]);
}

}  // namespace story

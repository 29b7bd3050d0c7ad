/*
 * Checks what the engine draws and how little of it is painted again. The first tests build a
 * scene and compare line breaks, colours at chosen points, sprites and reported faults. Those on
 * repainting advance a frame, let the headless platform refresh, and look at the region it
 * painted, then compare the screen with a frame painted whole, since a small region proves nothing
 * if the picture is wrong. The last ones cover the packed bitmap format and compare the two ways
 * of painting.
 */
#include "bare_engine.h"
#include "engine/core/utf8.h"
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/packed_bitmap.h"
#include "engine/draw/text.h"
#include "support/repaint.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Text;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Drawing = BareEngine;

// Shows each change of line as a bar, leaving characters such as line feeds and trailing spaces on
// the line they were given to.
std::string wrapped(const std::string& text, float width) {
    auto characters = engine::read_characters(text);
    engine::break_lines(characters, width);
    std::u32string result;
    int line = 0;
    for (const auto& character : characters) {
        if (std::exchange(line, character.line) != character.line) result += U'|';
        result += character.point;
    }
    return engine::utf8::encode(result);
}

TEST_F(Drawing, LinesBreakByEachScriptsRules) {
    // A full-width character counts as 1, so four fill a width of 4. A comma may not begin a line
    // and takes the character before it along; an opening bracket may not end one. Korean breaks
    // at its spaces, a number stays whole with its unit, and a word longer than the line is cut.
    // Colour tags take no room, but the unknown tag <b> is ordinary text.
    for (const auto& [text, width, expected] : std::vector<std::tuple<std::string, float, std::string>>{
             {"先捏一团米饭", 4, "先捏一团|米饭"},
             {"先捏一团，米饭", 4, "先捏一|团，米饭"},
             {"他的手里还是没有醋。", 8, "他的手里还是没|有醋。"},
             {"他说了「你好」", 4, "他说了|「你好」"},
             {"fresh tuna today", 5.5, "fresh tuna |today"},
             {"오늘의 초밥입니다", 5, "오늘의 |초밥입니다"},
             {"得到1,000元", 4, "得到|1,000元"},
             {"mmmmmm", 3, "mmm|mmm"},
             {"一\n\n二", 4, "一\n|\n|二"},
             {"<color=#ff0000>一二</color>三<b>", 9, "一二三<b>"},
         }) {
        EXPECT_EQ(wrapped(text, width), expected);
    }
}

TEST_F(Drawing, TextIsTypedByCodePointAndBadBytesAreReplaced) {
    auto& text = add_canvas().add_child("line").add<Text>();
    engine::tween::type(text, "a<color=red>寿</color>司𠮷", 1);
    // Four characters show in one second, so two are there after half of it. The tags do not
    // count, and the last character counts once although it takes four bytes.
    driver.wait(0.5);
    EXPECT_EQ(text.shown_text(), "a寿");
    driver.wait(0.5);
    EXPECT_EQ(text.shown_text(), "a寿司𠮷");
    // The literal is split because \xAF followed by b would be read as one longer escape. The
    // cut-off sequence becomes one replacement character and does not swallow the b after it.
    EXPECT_EQ(engine::utf8::decode("a\xE5\xAF"
                                   "b\xC0\x80\xFF"),
              U"a\uFFFDb\uFFFD\uFFFD");
}

TEST_F(Drawing, OnlyOurOwnTextsReadMarkup) {
    const std::string markup = "<color=#ff0000>张三</color>";
    Object& canvas = add_canvas();
    auto& ours = canvas.add_child("ours").add<Text>(markup);
    auto& typed = canvas.add_child("typed").add<Text>();
    // Foreign text shows its tags as they are, so nobody can colour or hide words by typing
    // markup. Its size must be measured the same way, with the tags included.
    typed.set_foreign_text(markup);
    EXPECT_EQ(ours.shown_text(), "张三");
    EXPECT_EQ(typed.shown_text(), markup);
    EXPECT_EQ(Text::measure(markup, 12, 0, engine::Markup::shown), typed.bounds({}).size());
    EXPECT_LT(Text::measure(markup, 10).x, Text::measure(markup, 10, 0, engine::Markup::shown).x);
}

TEST_F(Drawing, WhatIsMissingOrDoesNotFitIsAFault) {
    Object& canvas = add_canvas();
    // Four characters have 10 units each in a box 40 wide, and five have 8. Text shrinks to fit
    // the first, which is no fault, but not as far as the second needs.
    canvas.add_child("shrinks", {}, {40, 14}).add<Text>("四个汉字");
    canvas.add_child("spills", {}, {40, 14}).add<Text>("有五个汉字");
    canvas.add_child("glyph").add<Text>("\U0001F363");
    // A glyph missing from foreign text is not reported, unlike the one above in a text of our
    // own.
    canvas.add_child("typed").add<Text>().set_foreign_text("\U0001F364");
    canvas.add_child("picture").add<engine::Image>("Sprite/UI/Nothing");
    canvas.add_child("state").add<engine::Animator>("Animator/Kyaku/2").set_integer("Ugoki", 9);
    canvas.add_child("animator").add<engine::Animator>("Animator/Kyaku/99");
    driver.frames(2);
    // Exactly these five: two frames were drawn, yet each fault is there once. Taking them also
    // leaves none for the fixture to complain about.
    EXPECT_THAT(engine::take_faults(), UnorderedElementsAre(HasSubstr("Canvas/spills"), HasSubstr("U+1F363"),
                                                            HasSubstr("Sprite/UI/Nothing"),
                                                            HasSubstr("state 9"), HasSubstr("Kyaku/99")));
}

TEST_F(Drawing, TheWorldIsSortedAndFilteredAndTheCanvasLiesOverIt) {
    Object& canvas = add_canvas();
    Object& window = canvas.add_child("window", {100, 0}, {20, 20});
    window.add<engine::Clip>();
    window.add_child("white", {}, {60, 60}).add<engine::Fill>(engine::white);
    Object& front = engine::scene().add_child("front", {}, {1, 1});
    front.add<engine::Fill>(Color::hex(0xffff00));
    // Added before the back, so only its order can bring it to the front.
    front.order = 5;
    engine::scene().add_child("back", {}, engine::world_size).add<engine::Fill>(Color::hex(0x00ffff));
    add("filter").add<engine::ColorFilter>(Color::hex(0xff00ff));

    // The filter multiplies the world's colours: yellow by magenta gives red, and cyan by magenta
    // gives blue. The canvas lies over the filter, so its white stays white.
    EXPECT_EQ(color_at({}), 0xff0000);
    EXPECT_EQ(color_at({100, 0}), 0xffffff);
    // Within the white child, which reaches 30 units up, but outside its window, which reaches 10.
    EXPECT_EQ(color_at({100, 20}), 0x0000ff);
    canvas.add<engine::Group>().alpha = 0;
    EXPECT_EQ(color_at({100, 0}), 0x0000ff);
}

TEST_F(Drawing, ANineSliceKeepsItsFrameAndAMirroredSpriteIsItsMirrorImage) {
    Object& canvas = add_canvas();
    canvas.add_child("small", {-100, 200}).add<engine::Image>("Sprite/UI/Panel");
    canvas.add_child("large", {}, {280, 200}).add<engine::Image>("Sprite/UI/Panel");
    // The left edges lie at -140 for the large panel and at -132 for the small one, which keeps
    // its native size. Points equally far in must match, or the frame was stretched along with the
    // panel.
    for (const float inset : {4.0F, 14.0F})
        EXPECT_EQ(color_at({-140 + inset, 0}), color_at({-132 + inset, 200}));
    // The two depths differ in colour, so the matches above are not those of a plain area.
    EXPECT_NE(color_at({-136, 0}), color_at({-126, 0}));

    auto& fish = canvas.add_child("fish", {0, -180}).add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    // The quarter makes the points exact mirror images after rounding down: -50.25 falls in pixel
    // 187 and 50.25 in pixel 388, and 187 + 388 = 575, the last column.
    const uint32_t head = color_at({-50.25F, -180});
    fish.object().scale.x = -1;
    EXPECT_EQ(color_at({50.25F, -180}), head);
    EXPECT_NE(color_at({-50.25F, -180}), head);
}

TEST_F(Drawing, AnAnimatorPlaysTheStateOfItsParameter) {
    auto& animator = add("customer").add<engine::Animator>("Animator/Kyaku/2");
    animator.set_integer("Ugoki", 2);
    std::set<std::string> seen;
    for (int frame = 0; frame < 180; ++frame) {
        driver.frames(1);
        // Setting the same value again in each frame must not restart the state, or the second
        // picture might never come up.
        animator.set_integer("Ugoki", 2);
        seen.insert(animator.renderer().sprite->path);
    }
    EXPECT_THAT(seen, ElementsAre("Sprite/Kyaku/Kyaku_2_boil", "Sprite/Kyaku/Kyaku_2_fume"));
}

TEST_F(Drawing, PicturesFromOutsideDecodeUnlessBrokenOrHuge) {
    for (const auto format : {engine::PictureFormat::png, engine::PictureFormat::jpeg}) {
        const auto sprite = engine::decode_sprite(engine::capture_screen(format));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->native_size(), (engine::Vec2{576, 1024}));
        // Refused for its width alone, as it has no more than 4097 pixels.
        EXPECT_FALSE(
            engine::decode_sprite(headless.encode_picture({4097, 1, std::vector<uint32_t>(4097)}, format)));
    }
    // A file cut short, and a format that is neither PNG nor JPEG.
    EXPECT_FALSE(engine::decode_sprite(engine::capture_screen(engine::PictureFormat::png).substr(0, 100)));
    EXPECT_FALSE(engine::decode_sprite("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
}

TEST_F(Drawing, APictureFromOutsideIsRefusedOrNarrowedByItsLimits) {
    const engine::PictureLimits limits{.most_pixels = 1000 * 1000, .fit_width = 200};
    for (const auto format : {engine::PictureFormat::png, engine::PictureFormat::jpeg}) {
        const auto decoded = [&](int width, int height) {
            const std::string file = headless.encode_picture(
                {width, height, std::vector<uint32_t>(size_t(width) * height, 0xFF204060)}, format);
            const auto sprite = engine::decode_sprite(file, limits);
            // A refused picture shows as a size of zero.
            return sprite ? sprite->native_size() : engine::Vec2{};
        };
        // 1001 * 1000 is 1,001,000 pixels, just over the limit. 1000 by 250 is within it and is
        // narrowed to 200, its height following to 50. At 100 wide there is nothing to narrow,
        // however tall the picture is.
        EXPECT_EQ(decoded(1001, 1000), (engine::Vec2{})) << "too many pixels";
        EXPECT_EQ(decoded(1000, 250), (engine::Vec2{200, 50})) << "made narrower";
        EXPECT_EQ(decoded(100, 300), (engine::Vec2{100, 300})) << "kept as it is";
    }
}

TEST_F(Drawing, TheSameBytesDecodedWithinOtherLimitsAreOtherPictures) {
    constexpr int width = 400;
    constexpr int height = 100;
    constexpr uint32_t edge = 0x0000ff;
    // Each case's bytes are its own, as the painter keeps what it has drawn.
    for (const auto& [narrowed_first, body] : {std::pair{true, 0xff0000U}, {false, 0xc00000U}}) {
        std::vector<uint32_t> pixels(size_t(width) * height, 0xFF000000 | body);
        // The last 40 of 400 columns have the edge's colour. Shown 200 units wide, that is the
        // strip from x = 80 to 100, so a sample at 95 misses it if the pixels of one size are read
        // as the other.
        for (size_t row = 0; row < height; ++row)
            std::fill_n(pixels.begin() + int64_t(row * width + width - 40), 40, 0xFF000000 | edge);
        const std::string file = headless.encode_picture({width, height, pixels}, engine::PictureFormat::png);
        Object& canvas = add_canvas();
        for (const engine::PictureLimits& limits :
             narrowed_first ? std::vector<engine::PictureLimits>{{.fit_width = 100}, {}}
                            : std::vector<engine::PictureLimits>{{}, {.fit_width = 100}}) {
            const float y = limits.fit_width > 0 ? 100 : -100;
            canvas.add_child("picture", {0, y}, {200, 50})
                .add<engine::Image>(engine::decode_sprite(file, limits));
        }
        for (const float y : {100.0F, -100.0F}) {
            EXPECT_EQ(color_at({-95, y}), body) << "narrowed first: " << narrowed_first << ", at " << y;
            EXPECT_EQ(color_at({95, y}), edge) << "narrowed first: " << narrowed_first << ", at " << y;
        }
        // Hidden, so that the next case reads the colours of its own pictures.
        canvas.set_active(false);
    }
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItsPictureWouldChange) {
    Object& canvas = add_canvas();
    Object& panel = canvas.add_child("panel", {0, 100}, {200, 120});
    auto& frame = panel.add<engine::Image>("Sprite/UI/Panel");
    auto& words = canvas.add_child("words", {0, -60}, {200, 30}).add<Text>("一二三");
    auto& fish = canvas.add_child("fish", {0, -160}).add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    // True if a frame passes with nothing painted.
    const auto still = [&] {
        driver.frames(1);
        return headless.refresh().empty();
    };
    ASSERT_FALSE(still()) << "the first frame";
    EXPECT_TRUE(still());

    engine::ColorFilter* filter = nullptr;

    // The changes build on each other and must stay in this order: the filter is made by one and
    // recoloured by the next, and the panel has to move before it is hidden.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a colour",
         [&] {
             frame.color = {1, 0.5F, 0.5F, 1};
         }},
        {"a picture", [&] { fish.sprite = engine::sprite("Sprite/Sakana/Sakana_18_0"); }},
        {"a text", [&] { words.set_text("一二四"); }},
        {"a move", [&] { panel.position.x += 1; }},
        {"a turn", [&] { fish.object().angle = 10; }},
        {"a mirror image", [&] { fish.flip_x = true; }},
        {"a fade", [&] { fish.color.a = 0.5F; }},
        {"a hidden object", [&] { panel.set_active(false); }},
        {"the camera's colour",
         [&] { engine::scene().add_child("camera").add<engine::Camera>().background = engine::white; }},
        {"a colour filter", [&] { filter = &add("filter").add<engine::ColorFilter>(Color::hex(0xc0e0ff)); }},
        {"the filter's colour", [&] { filter->color = Color::hex(0xffe0c0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The change must paint something at once, and the frame after it nothing, or the picture
        // would be redrawn forever.
        EXPECT_FALSE(still()) << what;
        EXPECT_TRUE(still()) << what;
        // Only what changed was painted again, over what was there, and that looks as a whole new frame.
        EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0) << what;
        // Whatever the comparison left to paint is done here, so that the next change is judged by
        // itself.
        headless.refresh();
    }
    fish.object().position.x += 2;
    driver.frames(1);
    EXPECT_LT(headless.refresh().area(), 576 * 1024 / 10) << "a small move paints a small part";

    engine::tween::move_x(fish.object(), 100, 0.5F);
    // Twenty frames lie well within the tween's half second, and none of them may be skipped.
    for (int step = 0; step < 20; ++step) EXPECT_FALSE(still()) << "a tween, frame " << step;
}

TEST_F(Drawing, WhatChangesFarApartIsPaintedApart) {
    Object& canvas = add_canvas();
    const auto add_fish = [&](engine::Vec2 place) -> Object& {
        Object& fish = canvas.add_child("fish", place);
        fish.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
        return fish;
    };
    Object& top = add_fish({-90, 200});
    Object& bottom = add_fish({90, -200});
    driver.frames(1);
    headless.refresh();
    top.position.x += 1;
    bottom.position.x += 1;
    driver.frames(1);
    const engine::PixelRegion painted = headless.refresh();
    // The centres lie 360 by 800 pixels apart, so one box around both would cover more than
    // 288,000 pixels, while the limit below is 147,456.
    EXPECT_EQ(painted.rects().size(), 2);
    EXPECT_LT(painted.area(), 576 * 1024 / 4) << "not the box around both";
    EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0);
}

TEST_F(Drawing, WhatComesOrGoesIsPaintedOnlyWhereItLies) {
    // A fish in the world, which a colour filter tints, beneath the canvas.
    Object& sea_fish = add("sea fish");
    sea_fish.position = {-2, 5};
    sea_fish.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    add("filter").add<engine::ColorFilter>(Color::hex(0xc0e0ff));
    Object& canvas = add_canvas();
    canvas.add_child("fish", {-90, 200}).add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    canvas.add_child("words", {0, -200}, {200, 30}).add<Text>("一二三");
    // Still, between the fish that come and go and what changes after them.
    canvas.add_child("panel", {0, 0}, {280, 200}).add<engine::Image>("Sprite/UI/Panel");
    Object& last_fish = canvas.add_child("last fish", {90, -120});
    last_fish.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    Object& early = canvas.add_child("early fish", {90, 200});
    early.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    // Drawn before the others, which then move up and down the list.
    early.order = -1;
    // A fish coming or going shifts the place of everything drawn after it. The second and third
    // cases also change something in that same frame, in the world and at the end of the canvas,
    // so that old and new lists differ in two places.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"alone", [] {}},
        {"as a fish beneath the filter swims", [&] { sea_fish.position.x += 0.05F; }},
        {"as the last fish swims", [&] { last_fish.position.x += 3; }},
    };
    driver.frames(1);
    headless.refresh();
    for (const auto& [what, beside] : cases) {
        // It starts out shown, so each case first takes it away and then brings it back, leaving
        // it as the next case needs it.
        for (const bool shown : {false, true}) {
            early.set_active(shown);
            beside();
            driver.frames(1);
            // Less than the panel alone.
            EXPECT_LT(headless.refresh().area(), 576 * 1024 / 4) << what << ", shown: " << shown;
            EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0) << what << ", shown: " << shown;
            headless.refresh();
        }
    }
}

TEST(PixelRegion, KeepsApartOnlyWhatLiesFarApartAndAFewOfThose) {
    // Apart, but the last two less so than the others.
    std::vector<engine::PixelRect> nine_far_apart;
    // Neighbours lie 90 pixels apart, but the ninth, at 730, is 20 from the end of the one at 700.
    // Nine are one too many, so these two become one box from 700 to 740.
    for (int i = 0; i < 8; ++i) nine_far_apart.push_back({i * 100, 0, 10, 10});
    nine_far_apart.push_back({730, 0, 10, 10});
    std::vector<engine::PixelRect> the_closest_joined(nine_far_apart.begin(), nine_far_apart.begin() + 7);
    the_closest_joined.push_back({700, 0, 40, 10});
    // The first two lie closest, and a third lies apart from each, but near the box of both.
    std::vector<engine::PixelRect> six_far_away;
    for (int i = 2; i < 8; ++i) six_far_away.push_back({i * 100, 0, 10, 10});
    // The box of the first two spans x from 0 to 10 and y from 0 to 70. The third then lies 10
    // beside it and is joined too, which leaves seven boxes, not eight.
    std::vector<engine::PixelRect> nine_with_three_close{{0, 0, 10, 10}, {0, 60, 10, 10}, {20, 30, 10, 10}};
    nine_with_three_close.insert(nine_with_three_close.end(), six_far_away.begin(), six_far_away.end());
    std::vector<engine::PixelRect> the_three_joined{{0, 0, 30, 70}};
    the_three_joined.insert(the_three_joined.end(), six_far_away.begin(), six_far_away.end());
    struct Case {
        std::string what;
        std::vector<engine::PixelRect> added;
        std::vector<engine::PixelRect> kept;
    };
    const std::vector<Case> cases{
        {"far apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, {{0, 0, 10, 10}, {100, 100, 10, 10}}},
        {"nearly touching", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 30, 10}}},
        // The first two lie apart, and the third apart from the second, but beside the first it comes near
        // it.
        {"grown near another", {{0, 0, 10, 10}, {20, 40, 10, 10}, {-40, 20, 35, 10}}, {{-40, 0, 70, 50}}},
        {"empty", {{0, 0, 0, 10}, {5, 5, 10, -1}}, {}},
        {"too many", nine_far_apart, the_closest_joined},
        {"too many, and two joined near a third", nine_with_three_close, the_three_joined},
    };
    for (const auto& [what, added, kept] : cases) {
        engine::PixelRegion region;
        for (const engine::PixelRect& rect : added) region.add(rect);
        // The order of the boxes is left open.
        EXPECT_THAT(region.rects(), UnorderedElementsAreArray(kept)) << what;
    }
}

TEST_F(Drawing, WhatMovesBeneathSomethingOpaqueIsNotPaintedAgain) {
    Object& canvas = add_canvas();
    auto& fish = canvas.add_child("fish", {0, 40}).add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    Object& cover = canvas.add_child("cover", {0, 40}, {240, 200});
    auto& panel = cover.add<engine::Image>("Sprite/UI/Panel");
    auto& gradient = canvas.add_child("gradient", {0, 40}, {240, 200}).add<engine::Gradient>();
    gradient.top = Color::hex(0x204060);
    gradient.bottom = Color::hex(0x60a0c0);
    // Passes one frame and returns what had to be painted for it.
    const auto painted = [&] {
        driver.frames(1);
        return headless.refresh();
    };
    struct Case {
        std::string what;
        std::function<void()> set;
        bool seen;
    };
    // Each case goes on from the state the one before left: the gradient stays transparent from
    // the second on, and the last two put back the panel's alpha and angle.
    const std::vector<Case> cases{
        {"beneath the bands of a gradient", [&] { gradient.color.a = 1; }, false},
        {"beneath a panel's middle", [&] { gradient.color.a = 0; }, false},
        {"beneath a translucent panel", [&] { panel.color.a = 0.9F; }, true},
        {"beneath a panel that is turned",
         [&] {
             panel.color.a = 1;
             cover.angle = 10;
         },
         true},
        {"out beyond the panel's edge",
         [&] {
             // The panel ends at x = 120. The fish reaches more than 50 units from its middle, so
             // at 90 it sticks out.
             cover.angle = 0;
             fish.object().position.x = 90;
         },
         true},
    };
    for (const auto& [what, set, seen] : cases) {
        set();
        // The change itself is painted here and left out of the count; the second frame lets the
        // picture settle before the fish moves.
        painted();
        painted();
        fish.object().position.y += 1;
        EXPECT_EQ(!painted().empty(), seen) << what;
        EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0) << what;
        headless.refresh();
    }
}

TEST_F(Drawing, WhatMovesBeneathSomethingLongUnpaintedStaysHidden) {
    Object& canvas = add_canvas();
    Object& fish = canvas.add_child("fish", {0, 40});
    fish.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    Object& words = canvas.add_child("words", {0, 120}, {200, 30});
    words.add<Text>("一一一");
    canvas.add_child("cover", {0, 40}, {240, 200}).add<engine::Image>("Sprite/UI/Panel");
    // Painted in every frame, far from the cover, which is painted in none once it is shown.
    Object& swimmer = canvas.add_child("swimmer", {0, -200});
    swimmer.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0");
    // The cover in window pixels: 240 by 200 units around {0, 40} start at x = 288 - 240 and y =
    // 512 - 280, and are twice as large in pixels.
    const engine::PixelRect covered{48, 232, 480, 400};
    // The cover's shape is known once it has been painted.
    for (int frame = 0; frame < 2; ++frame) {
        driver.frames(1);
        headless.refresh();
    }
    // Longer than a picture that is not painted is kept.
    for (int frame = 1; frame <= 30 * 60; ++frame) {
        // Back and forth by one unit, so that nothing drifts out from beneath the cover in 1800
        // frames.
        const float step = frame % 2 == 0 ? 1.0F : -1.0F;
        for (Object* mover : {&fish, &words, &swimmer}) mover->position.x += step;
        driver.frames(1);
        const engine::PixelRegion painted = headless.refresh();
        for (const engine::PixelRect& part : painted.rects()) {
            // True if the part lies wholly to one side of the cover; sharing an edge is allowed.
            const bool apart = part.x + part.width <= covered.x || part.x >= covered.x + covered.width ||
                               part.y + part.height <= covered.y || part.y >= covered.y + covered.height;
            // ASSERT stops at the first bad frame instead of reporting hundreds.
            ASSERT_TRUE(apart) << "painted beneath the cover in frame " << frame << ", at " << part.x << ", "
                               << part.y;
        }
    }
    EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0);
}

TEST_F(Drawing, WhatIsTurnedOrWrittenIsHiddenByWhatItLiesWhollyBeneath) {
    Object& canvas = add_canvas();
    Object& bar = canvas.add_child("bar", {}, {100, 5});
    bar.add<engine::Fill>(engine::black);
    // Turned by 3 degrees, the bar is about 10 units high and fits beneath a cover of 40. A rough
    // bound that used its length of 100 in every direction would stick out and have it painted for
    // nothing.
    bar.angle = 3;
    Object& words = canvas.add_child("words", {}, {100, 30});
    words.add<Text>("一二三");
    // Shorter than the bar is long, and not much taller than the words.
    auto& cover = canvas.add_child("cover", {}, {240, 40}).add<engine::Gradient>();
    cover.top = Color::hex(0x204060);
    cover.bottom = Color::hex(0x60a0c0);
    for (const auto& [what, mover] : {std::pair{"a turned bar", &bar}, {"words", &words}}) {
        // At 0.99 the cover lets a little through, so what moves beneath it has to be painted.
        for (const float alpha : {1.0F, 0.99F}) {
            cover.color.a = alpha;
            // Two frames, so that neither the new alpha nor a late redraw is counted as the
            // mover's.
            driver.frames(1);
            headless.refresh();
            driver.frames(1);
            headless.refresh();
            mover->position.x += 1;
            driver.frames(1);
            EXPECT_EQ(!headless.refresh().empty(), alpha < 1)
                << what << " beneath a cover of alpha " << alpha;
            EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0) << what;
            headless.refresh();
        }
    }
}

TEST_F(Drawing, APictureStretchedWhileItsSizeChangesIsRedrawnSharpOnceItSettles) {
    Object& fish = add_canvas().add_child("fish");
    fish.add<engine::Image>("Sprite/Sakana/Sakana_19_0");
    driver.frames(1);
    headless.refresh();
    const engine::Tween grow = engine::tween::scale(fish, 1.1F, 0.3F);
    // Runs to the tween's end, painting each frame, so that what is counted afterwards is the
    // settling alone.
    do {
        driver.frames(1);
        headless.refresh();
    } while (grow.running());
    int drawn = 0;
    int64_t painted = 0;
    for (int frame = 0; frame < 5; ++frame) {
        driver.frames(1);
        const engine::PixelRegion part = headless.refresh();
        // Counts the frames that painted something; one of five is expected, so the sharp copy is
        // made once and then kept.
        drawn += static_cast<int>(!part.empty());
        painted += part.area();
    }
    // The tween's last size was drawn by stretching the nearest copy; the next frame makes it sharp, there
    // alone.
    EXPECT_EQ(drawn, 1);
    EXPECT_LT(painted, 576 * 1024 / 4);
    EXPECT_EQ(support::pixels_unlike_a_whole_frame(headless), 0);
}

TEST(PackedBitmap, AnyPartComesBackFromItsFileAndADamagedFileIsRefused) {
    const std::string file = engine::PackedBitmap({4, 3, {1, 1, 2, 2, 2, 2, 2, 3, 4, 5, 5, 5}}).to_file();
    const auto packed = engine::PackedBitmap::from_file(file);
    ASSERT_TRUE(packed);
    // The rows are 1 1 2 2, 2 2 2 3 and 4 5 5 5. Columns 1 and 2 of each give 1 2, 2 2 and 5 5,
    // although equal values run on across the row's end.
    EXPECT_THAT(packed->unpack({1, 0, 2, 3}).pixels, ElementsAre(1, 2, 2, 2, 5, 5));
    EXPECT_TRUE(packed->holds({0, 0, 4, 3}));
    // Four columns from column 1 would end beyond the picture's width of 4.
    EXPECT_FALSE(packed->holds({1, 0, 4, 3}));

    EXPECT_FALSE(engine::PackedBitmap::from_file(""));
    EXPECT_FALSE(engine::PackedBitmap::from_file(file.substr(0, file.size() - 1)));
    // Surplus bytes are refused like missing ones.
    EXPECT_FALSE(engine::PackedBitmap::from_file(file + std::string(8, 0)));
    // Eight bytes fewer still make a file that from_file accepts, but holds then says no. Both
    // have to be asked before unpacking a part.
    EXPECT_FALSE(engine::PackedBitmap::from_file(file.substr(0, file.size() - 8))->holds({0, 0, 4, 3}));
}

/// Each way of drawing, partly off the screen, in a window with bars and rows of an awkward length.
void build_medley(Object& root) {
    // Fills the world behind everything else, so that the tints and translucent pieces have a
    // colour to mix with.
    root.add_child("sea", {}, engine::world_size).add<engine::Fill>(Color::hex(0x3558a0));
    const auto add_fish = [&](engine::Vec2 place, float angle, Color tint) {
        Object& fish = root.add_child("fish", place);
        fish.angle = angle;
        fish.add<engine::SpriteRenderer>("Sprite/Sakana/Sakana_19_0").color = tint;
    };
    add_fish({-4, 7.8F}, 0, engine::white);
    add_fish({4, -7.8F}, 0, {1, 0.5F, 0.2F, 0.6F});
    add_fish({0, 3}, 30, engine::white);
    add_fish({-4, -7}, 250, {0.4F, 1, 1, 0.8F});
    root.add_child("filter").add<engine::ColorFilter>(Color::hex(0xffc090));
    // The window clips its children: the veil is as large as the canvas, and the fish at 90
    // reaches past the window's edge at 100.
    Object& window = engine::add_canvas(root, "Canvas", 0).add_child("window", {}, {200, 60});
    window.add<engine::Clip>();
    window.add_child("veil", {}, engine::canvas_size).add<engine::Fill>(engine::black.with_alpha(0.5F));
    window.add_child("fish", {90, 0}).add<engine::Image>("Sprite/Sakana/Sakana_19_0");
    window.add_child("words", {-40, 0}, {100, 40})
        .add<Text>("寿司 Sushi", engine::TextStyle{})
        .letter(0)
        .scale = {1.5F, 1.5F};
}

engine::Bitmap picture_of_medley(bool as_on_a_gpu) {
    const support::TemporaryFolder folder;
    // Builds an engine of its own for each picture, so that nothing kept from painting one way can
    // serve the other. The scene has to be added before run begins it.
    platform::Headless headless(app::describe_device(folder.path(), std::nullopt),
                                {.width = 641, .height = 1019, .as_on_a_gpu = as_on_a_gpu});
    engine::Run run(headless);
    engine::stage().add_scene("Medley", build_medley);
    run.begin("Medley");
    // The window, not the screen within it, so that the bars are compared as well.
    return headless.capture_window();
}

TEST(Painting, IsTheSameWithAGpuAndWithout) {
    const engine::Bitmap direct = picture_of_medley(false);
    const engine::Bitmap rendered = picture_of_medley(true);
    int unlike = 0;
    for (size_t i = 0; i < direct.pixels.size(); ++i) {
        // Counts a pixel once if its red, green or blue differs by more than 24 of 255, which
        // leaves room for rounding and smoothing. The casts to int matter: the difference of
        // unsigned values would wrap instead of going below zero.
        unlike += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(static_cast<int>(direct.pixels[i] >> shift & 255) -
                            static_cast<int>(rendered.pixels[i] >> shift & 255)) > 24;
        });
    }
    EXPECT_EQ(unlike, 0);
}

}  // namespace

/*
 * Drives the shared interface pieces in a running game: message windows, pooled lists, a button
 * strip, stars, bars, blinking and letter animation. The fixtures start a game and move it to a
 * bare scene, build one widget there, act on it through taps, drags and elapsed time, and then
 * read back what is on the screen. Two plain tests at the end check screen fitting and money
 * formatting as pure functions. Sizes given to widgets are in design units, and each unit covers
 * two screen pixels, hence the factor 2 in many expectations.
 */
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "foundation/language/localized.h"
#include "foundation/lists/btn_gloop.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/camera_fitters.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/message_window.h"
#include "foundation/ui/tenmetu.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using namespace foundation;
using engine::Object;
using engine::Vec2;
using testing::ElementsAre;

// Makes on callable from outside, so that a test can attach handlers to a component without
// writing a class for each case.
class Listener : public engine::Component {
public:
    using Component::on;
};

class Widgets : public testing::Test {
protected:
    // Blank has to be registered before it can be loaded. It holds just what kit::screen builds,
    // so a test finds no controls or texts but its own.
    Widgets() {
        game.start(support::beginner_record());
        engine::stage().add_scene("Blank", kit::screen);
        game.driver().load_scene("Blank");
    }
    static Object& canvas() { return *engine::find_by_tag("Canvas"); }

    support::TestGame game;
};

class MessageWindows : public Widgets {
protected:
    static constexpr engine::Message first{"First"};
    static constexpr engine::Message second{"Second"};
    static constexpr engine::Message chain{"Chain"};

    // Each handler notes the message name with the button's index, such as Second1, and then
    // closes the window itself. The loop variable is captured by value because the handlers run
    // long after the loop has ended.
    MessageWindows() {
        for (const engine::Message answer : {first, second}) {
            asker.on(answer, [this, answer](int index) {
                answers.push_back(std::string(answer.name()) + std::to_string(index));
                windows.close_newest();
            });
        }
    }

    // Initialised after the Widgets constructor and before this fixture's constructor body, which
    // already needs it to attach the handlers.
    Listener& asker = engine::scene().add_child("asker").add<Listener>();
    OpenWindows windows;
    std::vector<std::string> answers;
};

TEST_F(MessageWindows, ShareTheirWidthAmongTheirButtons) {
    // Offsets from the window's middle. The outer edges stay 122 units out and the gaps stay 8:
    // two buttons reach 63 + 59 = 122, three reach 84 + 38 = 122.
    const std::vector<std::vector<float>> centres{{0}, {-63, 63}, {-84, 0, 84}};
    const std::vector<float> widths{244, 118, 76};
    for (size_t count = 1; count <= 3; ++count) {
        windows.open(asker, first, "要收摊吗？", std::vector<std::string>(count, "Btn_Yes"));
        const auto buttons = game.look().controls;
        ASSERT_EQ(buttons.size(), count);
        for (size_t i = 0; i < count; ++i) {
            // 288 is the middle of the screen in pixels. With two buttons the centres are 288 -
            // 126 = 162 and 288 + 126 = 414.
            EXPECT_NEAR(buttons[i].centre.x, 288 + 2 * centres[count - 1][i], 0.01);
            EXPECT_NEAR(buttons[i].size.x, 2 * widths[count - 1], 0.01);
        }
        // The press alone answers, with no release. The last of count buttons has index count - 1,
        // and the handler closes the window, so the next round sees only its own buttons.
        game.driver().down(buttons.back().centre);
    }
    EXPECT_THAT(answers, ElementsAre("First0", "First1", "First2"));
}

TEST_F(MessageWindows, AnswerNewestFirstEvenWhenAnAnswerOpensTheNext) {
    // Closes its own window before opening the next. In the other order close_newest would take
    // the window just opened.
    asker.on(chain, [&] {
        windows.close_newest();
        windows.open(asker, second, "二", {"Btn_Yes", "Btn_No"});
    });
    windows.open(asker, first, "一", {"Btn_Exit"});
    windows.open(asker, chain, "链", {"Btn_Exit"});
    // The first tap answers the chain window, which lies on top and is replaced by the second; the
    // next tap gives Second1; the last reaches the window opened first. Buttons are found by
    // index, whatever their caption.
    for (const char* button : {"Btn_0", "Btn_1", "Btn_0"}) game.tap(button);
    EXPECT_THAT(answers, ElementsAre("Second1", "First0"));
    EXPECT_TRUE(game.look().controls.empty());
}

TEST_F(MessageWindows, AnswerTheComponentThatOpenedThemAndNotItsNeighbours) {
    // Both listeners sit on one object and listen for the same message, so an answer sent to the
    // object instead of the component would show up in both lists.
    Listener& neighbour = asker.object().add<Listener>();
    OpenWindows neighbours_windows;
    std::vector<int> overheard;
    neighbour.on(first, [&](int index) {
        overheard.push_back(index);
        neighbours_windows.close_newest();
    });
    windows.open(asker, first, "一", {"Btn_Exit"});
    neighbours_windows.open(neighbour, first, "二", {"Btn_No", "Btn_Yes"});
    // Just the neighbour's window has a second button, so this tap can't land on the other one.
    game.tap("Btn_1");
    game.tap("Btn_0");
    EXPECT_THAT(overheard, ElementsAre(1));
    EXPECT_THAT(answers, ElementsAre("First0"));
    EXPECT_TRUE(game.look().controls.empty());

    neighbours_windows.open(neighbour, first, "三", {"Btn_Exit"});
    // The listener goes while its window is still open, so the tap that follows has nobody to
    // answer to.
    neighbour.remove();
    game.tap("Btn_0");
    EXPECT_THAT(overheard, ElementsAre(1)) << "a removed component hears nothing";
}

TEST_F(MessageWindows, GrowToHoldAShortTextWithLineBreaks) {
    windows.open(asker, first, "一\n二\n三\n四", {"Btn_Exit"});
    game.wait(0.1);
    const auto look = game.look();
    const auto& text = look.texts.front();
    const auto& panel = look.sprites.front();
    // Four lines: the first takes 12 units and each of the three others adds line_pitch times
    // that. A smaller height would mean that the text had been scaled down to fit.
    EXPECT_NEAR(text.size.y, 2 * 12 * (1 + 3 * engine::line_pitch), 0.1) << "the text must not shrink";
    // Screen y grows downwards: the text's top must lie below the panel's top, and its bottom
    // above the button's top.
    EXPECT_GT(text.centre.y - text.size.y / 2, panel.centre.y - panel.size.y / 2);
    EXPECT_LT(text.centre.y + text.size.y / 2, look.controls[0].centre.y - look.controls[0].size.y / 2);
}

class Lists : public Widgets {
protected:
    // Writes the item number it is sent as the cell's text, which is what shown() reads back.
    static void build_cell(Object& cell) {
        auto& text = cell.add<engine::Text>();
        cell.add<Listener>().on(foundation::Page_Gloop::Message_Syoki_Set,
                                [&text](int item) { text.set_text(std::to_string(item)); });
    }
    /// Two columns of cells 40 high, 45 apart.
    static Page_Gloop& make_list(float height, int items) {
        auto& list = canvas().add_child("list").add<Page_Gloop>(
            kit::list(canvas(), {}, {110, height}, {50, 40}, build_cell));
        list.Btn_Put(0);
        list.reset_Set(first_numbers(items));
        return list;
    }
    /// The items on screen, in reading order.
    std::vector<int> shown() {
        // Sorted by row and then column, so the result doesn't depend on the order in which the
        // pooled cells are drawn. Every text on the screen must be a number here, or std::stoi
        // throws.
        auto texts = game.look().texts;
        std::ranges::sort(texts, {},
                          [](const auto& text) { return std::pair(text.centre.y, text.centre.x); });
        std::vector<int> items;
        for (const auto& text : texts) items.push_back(std::stoi(text.content));
        return items;
    }
};

TEST_F(Lists, KeepAFixedPoolAndShowABarOnlyForALongList) {
    // The pool follows the height and not the number of items: three items still get eight cells,
    // of which five stay unseen, and 999 items get ten.
    EXPECT_EQ(make_list(120, 3).cells().size(), 2 * 4);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(game.shows_sprite("Scroll_Thumb"));
    EXPECT_EQ(make_list(140, 999).cells().size(), 2 * 5);
    EXPECT_TRUE(game.shows_sprite("Scroll_Thumb"));
}

TEST_F(Lists, StayInStepWhenScrolledPulledPastEitherEndAndRefilled) {
    Page_Gloop& list = make_list(120, 21);
    const Vec2 middle{288, 512};
    // 180 pixels are 90 units, two rows of 45, so the first four items leave at the top.
    game.drag(middle, middle - Vec2{0, 180});
    EXPECT_THAT(shown(), ElementsAre(4, 5, 6, 7, 8, 9));
    // Far more than the way back, so the list is pulled past its start; the wait lets it settle
    // there. The next drag does the same at the other end, where 21 items make 11 rows and the
    // last three hold 16 to 20.
    game.drag(middle, middle + Vec2{0, 1500});
    game.wait(1);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 5));
    game.drag(middle, middle - Vec2{0, 2500});
    game.wait(1);
    EXPECT_THAT(shown(), ElementsAre(16, 17, 18, 19, 20));
    // Refilled while scrolled to the end: the new items must appear from the top, and they are
    // shown by value, not by position.
    list.reset_Set({7, 5, 3});
    EXPECT_THAT(shown(), ElementsAre(7, 5, 3));
}

TEST_F(Lists, AStripsButtonCallsItsCurrentNumberOnce) {
    struct Tabs : Page_Gloop {
        Tabs() : Page_Gloop({}) {}
        // Replaces the list's own reaction, so that the test records each number the strip passes
        // on.
        void Btn_Put(int nam) override { chosen.push_back(nam); }
        std::vector<int> chosen;
    };
    auto& tabs = canvas().add_child("tabs").add<Tabs>();
    auto& view = canvas().add_child("strip", {}, {100, 40}).add<engine::ScrollView>(engine::Axis::horizontal);
    view.object().add<Btn_Gloop>({.btn_Sprite = std::vector(9, kit::picture("Coin")),
                                  .btn_size = {36, 36},
                                  .btn_Pre =
                                      [](Object& button) {
                                          button.add<engine::Image>();
                                          button.add<engine::Button>();
                                      },
                                  .btn_ScrollView = view,
                                  .btn_Scrollbar = kit::scroll_bar(canvas(), view, {0, -30}),
                                  .page_Gloop = tabs});
    game.wait(0.1);
    game.driver().tap({288, 512});
    // Five buttons of 40 units, 36 wide with a gap of 4, at two pixels each. The middle moves from
    // button 1 to button 6. The drag itself starts on a button and must not count as a tap.
    game.drag({288, 512}, {288 - 2 * 5 * 40, 512});
    game.driver().tap({288, 512});
    EXPECT_THAT(tabs.chosen, ElementsAre(1, 6));
}

TEST_F(Widgets, StarsLightUpToTheLevelAndPopInTurn) {
    Star_Gloop& stars = kit::stars(canvas(), {});
    // Levels count from zero, so level 2 lights three stars, 0 to 2.
    stars.Syoki_Set(2, true);
    const auto& row = stars.object().children();
    EXPECT_EQ(row[2]->get<engine::Image>()->sprite, kit::picture("Star_On"));
    EXPECT_EQ(row[3]->get<engine::Image>()->sprite, kit::picture("Star_Off"));
    // Caught in the middle of the sequence: the first star is back at rest, the second is at its
    // largest and the third hasn't begun.
    game.wait(0.7);
    EXPECT_EQ(row[0]->scale.x, 1);
    EXPECT_NEAR(row[1]->scale.x, 1.2, 0.01);
    EXPECT_EQ(row[2]->scale.x, 1);
}

TEST_F(Widgets, ABarIsClampedAndABlinkIsOnForFourFifths) {
    Slider_Bar& bar = kit::bar(canvas(), "bar", {}, {100, 10}, kit::green);
    bar.Syoki_Set(20);
    // With 20 as the full count, 5 fills a quarter of the 100 units; 30 stops at the full width
    // and -1 at nothing.
    for (const auto& [count, width] : {std::pair{5.0F, 25.0F}, {30, 100}, {-1, 0}}) {
        bar.Set_Cnt(count);
        EXPECT_FLOAT_EQ(bar.object().child("Bar_Fill")->size.x, width);
    }
    canvas().add<Tenmetu>(bar.object());
    int frames_on = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.driver().frames(1);
        frames_on += bar.object().active() ? 1 : 0;
    }
    // Four fifths of the 120 frames.
    EXPECT_EQ(frames_on, 96);
}

TEST_F(Widgets, ACaptionEndsWithItsLastLetterAtRest) {
    engine::Text& caption = kit::label(canvas(), "Title_Start", {}, {}, kit::outlined(30));
    const engine::Tween bounce = bounce_letters_in(caption);
    EXPECT_EQ(caption.letter(3).alpha, 0);
    // The two waits lie either side of the end: still running at 1.55 seconds, finished by 1.65.
    game.wait(1.55);
    EXPECT_TRUE(bounce.running());
    game.wait(0.1);
    EXPECT_FALSE(bounce.running());
    EXPECT_NEAR(caption.letter(3).offset.y, 0, 0.01);
    EXPECT_EQ(caption.letter(3).alpha, 1);
}

TEST(CameraFitters, AdaptToTallAndWideScreens) {
    // Shares of the screen, measured against 9:16. Here (1080 / 2340) / (9 / 16) is about 0.82,
    // and the rest is halved into 0.09 above and below. The far corner is written as a sum because
    // the comparison is exact.
    EXPECT_EQ(letterbox({1080, 2340}), (engine::Rect{{0, 0.09F}, {1, 0.09F + 0.82F}}));
    EXPECT_EQ(letterbox({1536, 2048}), (engine::Rect{{0.12F, 0}, {0.12F + 0.75F, 1}}));
    // Slightly off 9:16, but the share rounds to 1, so no thin bars appear.
    EXPECT_EQ(letterbox({640, 1136}), (engine::Rect{{0, 0}, {1, 1}}));
    EXPECT_FLOAT_EQ(tallness({1080, 2340}), 1.21875F);
    // A screen wider than 9:16 would give 0.75, but the result doesn't fall below 1.
    EXPECT_EQ(tallness({1536, 2048}), 1);
    // The base is 288 by 512 and just one side grows: 288 * 2340 / 1080 = 624 for a tall screen,
    // 512 * 1536 / 2048 = 384 for a wide one.
    EXPECT_EQ(reference_resolution(1080, 2340), (Vec2{288, 624}));
    EXPECT_EQ(reference_resolution(1536, 2048), (Vec2{384, 512}));
}

TEST(Money, HasThousandsSeparators) {
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::vector{thousands(0), thousands(999), thousands(-1000), thousands(1234567)}),
                ElementsAre("0", "999", "-1,000", "1,234,567"));
}

}  // namespace

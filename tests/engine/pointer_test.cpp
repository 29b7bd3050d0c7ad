/*
 * Sends taps, drags, wheel turns and typing through the driver and checks which control answers.
 * Buttons record their names in the shared events list when they act, while controls() lists the
 * names of what the driver sees as usable at that moment. Comparing the two shows that what is
 * offered and what reacts stay in step. Places given to pixel count from the middle of the picture
 * with y upwards, as on the canvas. The last test builds its own window to check the mapping when
 * the shape differs.
 */
#include "bare_engine.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace {

using engine::Object;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public BareEngine {
protected:
    engine::Button& button(Object& parent, const std::string& name, Vec2 place, Vec2 size = {40, 40}) {
        return parent.add_child(name, place, size).add<engine::Button>(note(name));
    }
    std::vector<std::string> controls() {
        std::vector<std::string> names;
        for (const auto& control : driver.look().controls) names.push_back(control.name());
        return names;
    }

    Object& canvas = add_canvas();
};

TEST_F(Pointer, GoesToTheTopMostThingAndBlockersBlockTheWorldToo) {
    add("camera").add<engine::Camera>().object().position = {10, 0};
    // The button stands two units right of the camera, not twelve, so the tap right of the middle
    // reaches it if the camera's place is taken into account.
    button(engine::scene(), "world", {12, 0}, {1, 1});
    // The higher order puts this button on top although the other is added after it.
    button(canvas, "over", {}).object().order = 1;
    button(canvas, "under", {});
    driver.tap(pixel({64, 0}));
    driver.tap(pixel({}));
    EXPECT_THAT(take_events(), ElementsAre("world", "over"));
    EXPECT_THAT(controls(), ElementsAre("world", "over"));

    Object& blocker = engine::add_canvas(engine::scene(), "blocker", 2);
    blocker.add<engine::Blocker>();
    driver.tap(pixel({64, 0}));
    driver.tap(pixel({}));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(controls(), IsEmpty());

    // A group that takes no pointer lets taps through its blocker, so the controls beneath are
    // back at once.
    blocker.add<engine::Group>().takes_pointer = false;
    EXPECT_THAT(controls(), ElementsAre("world", "over"));
}

TEST_F(Pointer, APressIsNoTapWhenItsButtonIsLeftHiddenCoveredOrDisabledMeanwhile) {
    engine::Button& target = button(canvas, "target", {});
    Object& cover = canvas.add_child("cover", {}, {99, 99}).add<engine::Blocker>().object();
    const std::vector<std::function<void()>> interruptions{
        [&] { target.object().position.x = 100; }, [&] { target.object().hide(); }, [&] { cover.show(); },
        [&] { target.enabled = false; },
        [&] {
            run.to_background();
            run.to_foreground();
        }};
    for (const auto& interrupt : interruptions) {
        // Undoes whatever the previous interruption did, so that each one starts from a visible,
        // enabled and uncovered target in the middle.
        cover.hide();
        target.object().show();
        target.object().position = {};
        target.enabled = true;
        driver.down(pixel({}));
        interrupt();
        driver.up(pixel({}));
        EXPECT_THAT(events, IsEmpty());
    }
    // The same target acts when nothing comes between press and release, so the silence above was
    // due to the interruptions.
    driver.tap(pixel({}));
    EXPECT_THAT(events, ElementsAre("target"));
}

TEST_F(Pointer, AListScrollsByDragFlingWheelAndBarAndADragIsNoTap) {
    auto& view = canvas.add_child("view", {}, {100, 100}).add<engine::ScrollView>();
    view.set_content_length(1000);
    // Content hangs down from the top edge: this button covers 0 to -100 and fills the view, while
    // the next covers -100 to -200 and lies wholly outside it. A tap there must not reach it.
    button(view.content(), "first", {0, -50}, {100, 100});
    button(view.content(), "clipped", {0, -150}, {100, 100});
    Object& bar = canvas.add_child("bar", {60, 0}, {10, 100});
    bar.add<engine::ScrollBar>(view, bar.add_child("thumb"));
    driver.tap(pixel({0, -100}));
    driver.tap(pixel({}));
    EXPECT_THAT(take_events(), ElementsAre("first"));

    driver.down(pixel({}));
    for (const float y : {10.0F, 20.0F, 30.0F}) driver.move(pixel({0, y}));
    // The content follows the pointer exactly: 30 up gives an offset of 30. The release then
    // flings it further, and the button under the press stays silent.
    EXPECT_NEAR(view.offset(), 30, 0.01);
    driver.up(pixel({0, 30}));
    driver.wait(3);
    EXPECT_GT(view.offset(), 100);
    EXPECT_THAT(events, IsEmpty());

    driver.wheel(pixel({}), -100);
    EXPECT_EQ(view.offset(), 0);
    driver.tap(pixel({60, -49}));
    // The bar reaches from -50 to 50, so this tap is near its lower end. The largest offset is the
    // content's 1000 less the view's 100.
    EXPECT_EQ(view.offset(), 900);

    driver.down(pixel({}));
    driver.move(pixel({0, 100}));
    // A drag may pull beyond the end at 900, but after the release the list returns to it.
    EXPECT_GT(view.offset(), 920);
    driver.up(pixel({0, 100}));
    driver.wait(1);
    EXPECT_EQ(view.offset(), 900);
}

TEST_F(Pointer, AFieldTakesTypingWhileFocusedAndCountsByCodePoint) {
    using Kind = engine::InputEvent::Kind;
    Object& box = canvas.add_child("field", {}, {100, 24});
    auto& label = box.add_child("text", {}, {90, 20}).add<engine::Text>();
    auto& field = box.add<engine::InputField>({.text = label, .most_characters = 3});
    driver.type("unheard");
    driver.tap(pixel({}));
    driver.post({.kind = Kind::composition, .text = "zhang"});
    // While a composition is open, the label shows it but the field's text stays empty, and this
    // backspace alters neither.
    driver.post({Kind::backspace});
    EXPECT_EQ(label.text(), "zhang");
    EXPECT_EQ(field.text(), "");

    // The line break is dropped and the limit of three cuts off the fourth character; the
    // backspace then takes the third. Each character is three bytes in UTF-8, so counting bytes
    // would give another result.
    driver.type("张\n三丰子");
    driver.post({Kind::backspace});
    driver.tap(pixel({0, 100}));
    driver.type("x");
    EXPECT_EQ(field.text(), "张三");
}

TEST(Window, WithBarsTakesTapsWhereThePictureIs) {
    const support::TemporaryFolder folder;
    platform::Headless headless(app::describe_device(folder.path(), std::nullopt),
                                {.width = 1000, .height = 512});
    engine::Run run(headless);
    platform::Driver driver(headless, run);
    int taps = 0;
    engine::add_canvas(engine::scene(), "Canvas")
        .add_child("corner", {130, 240}, {20, 20})
        .add<engine::Button>([&] { ++taps; });

    // From the window's middle at 500, 256 the button lies 130 right and 240 up, which gives 630,
    // 16 with y downwards. It ends at 640, so the second tap misses.
    EXPECT_EQ(driver.look().controls.at(0).centre, (Vec2{630, 16}));
    driver.tap({630, 16});
    driver.tap({650, 16});
    EXPECT_EQ(taps, 1);
}

}  // namespace

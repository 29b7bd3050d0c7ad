/*
 * Builds the level-up panel with one page for the stall and one for the boat, and wires both to
 * Lv_Up_Manager. A Page sets up the scenery and picture, then stacks rows while gathering the
 * parts its tab will need. Its finish adds the stars, buy button and confetti and returns a copy
 * of those parts, so the rows must be added before it or their arrows are missing from the copy.
 */
#include "home/level_up/level_up_panel.h"

#include "foundation/data/game_data.h"
#include "foundation/ui/kit.h"
#include "home/main/locked_buttons.h"
#include "home/main/main_manager.h"

namespace home {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 yatai_tab{-58, 161};
constexpr Vec2 hune_tab{58, 161};
constexpr Vec2 tab_size{108, 30};
constexpr Vec2 showcase{0, 72};
// The x of the current value and of the next one. The arrow stands halfway, at (22 + 91) / 2 =
// 56.5.
constexpr std::array<float, 2> column_x{22, 91};

// Serves both the unlit tabs, which the caller turns into buttons, and the lit ones on the pages,
// which stay plain pictures.
Object& add_tab(Object& parent, std::string name, bool chosen, const std::string& key, Vec2 place) {
    Object& tab = kit::image(parent, chosen ? "Tab_On" : "Tab_Off", place, tab_size).object();
    tab.name = std::move(name);
    kit::label(tab, key, {}, {96, 20}, chosen ? kit::light(13) : kit::dark(13));
    return tab;
}

/// Lays out one tab's page from the top down.
class Page {
public:
    /// The picture stands on `place` of the scenery, at `scale` times its own.
    Page(Object& body, const char* tag, std::string_view scenery, Vec2 place, float scale)
        : object(body.add_child(tag)) {
        object.tag = tag;
        kit::image(object, scenery, showcase);
        // The stand carries the page's scale, which leaves the picture's own scale free for
        // animation. The boat's picture rests at 1.5 on a stand of 0.64, so it shows at 0.96.
        Object& stand = object.add_child("Stand", showcase + place);
        stand.scale = {scale, scale};
        parts.image = kit::sprite(stand, "");
    }

    // The array follows the column numbers LevelUpTab uses: 0 for the current level, 1 for the
    // next, which is written in red.
    LevelUpTab::Columns<engine::Text> text_row(std::string_view icon, const std::string& key) {
        Object& row = add_row(icon, key);
        engine::TextStyle next = kit::dark(14);
        next.color = kit::red;
        return {kit::text(row, "Now", {column_x[0], 0}, {45, 20}, kit::dark(14)),
                kit::text(row, "Next", {column_x[1], 0}, {45, 20}, next)};
    }

    LevelUpTab::Columns<engine::Image> picture_row(std::string_view icon, const std::string& key) {
        Object& row = add_row(icon, key);
        return {kit::image(row, "", {column_x[0], 0}), kit::image(row, "", {column_x[1], 0})};
    }

    /// Adds what lies over the rows, and answers with all the parts.
    template <class Tab>
    LevelUpTab::Parts finish(const Ref<Main_Manager>& main, int levels) {
        parts.main_Manager = main;
        // `levels` is the highest level plus one, because level 0 counts too.
        parts.star_Gloop = kit::stars(object, {0, -17}, 19, levels);
        // The button has to call a tab that cannot exist yet, since the tab takes the button among
        // its parts. The page's builder must then add that same Tab type to this object.
        parts.button =
            add_price_button(object, {0, -166}, {176, 50}, call(object.reserve<Tab>(), &Tab::Btn_LvUp));
        parts.particleSystem = kit::confetti(object, {0, 40});
        return parts;
    }

    Object& object;
    // The constructor sets the image, each row adds an arrow, and finish fills in the rest.
    LevelUpTab::Parts parts;

private:
    Object& add_row(std::string_view icon, const std::string& key) {
        // The arrows gathered so far count the rows, which puts them at y -48, -82 and -116. The
        // third ends at -131.5 and the buy button starts at -141, so a fourth row would run into
        // the button.
        const float y = -48 - 34 * static_cast<float>(parts.yajiObj.size());
        Object& row = kit::image(object, "Cell", {0, y}, {240, 31}).object();
        row.name = key;
        kit::image(row, icon, {-103, 0}, {24, 24});
        kit::label(row, key, {-45, 0}, {86, 16}, kit::dark(11, engine::Align::left));
        parts.yajiObj.emplace_back(
            kit::image(row, "Arrow", {(column_x[0] + column_x[1]) / 2, 0}, {13, 13}).object());
        return row;
    }
};

Lv_Yatai& build_stall_page(Object& body, const Ref<Main_Manager>& main) {
    Page page(body, Lv_Yatai::tag, "Sprite/Home_Panels/Showcase_Quay", {0, -1}, 0.86F);
    add_tab(page.object, "Tab", true, "LvUp_Tab_Mise", yatai_tab);
    // Braced initialisers run in the order written, so the plates get the top row, then the seats,
    // then the sushi.
    Lv_Yatai::Wiring wiring{.text_sara = page.text_row("Icon_Plate", "LvUp_Sara"),
                            .text_isu = page.text_row("Icon_Seat", "LvUp_Isu"),
                            .text_sushi = page.text_row("Icon_Sushi", "LvUp_Sushi")};
    wiring.parts = page.finish<Lv_Yatai>(main, Game_Data::Mise_Lv_Max + 1);
    return page.object.add<Lv_Yatai>(std::move(wiring));
}

Lv_Hune& build_boat_page(Object& body, const Ref<Main_Manager>& main, Hune_Yure& home_boat) {
    Page page(body, Lv_Hune::tag, "Sprite/Home_Panels/Showcase_Sea", {0, -52}, 0.64F);
    // Starts the picture at the scale where Lv_Hune lets it rest, so that it has the same size
    // before and after its first pop.
    page.parts.image->object().scale = {Lv_Hune::picture_scale, Lv_Hune::picture_scale};
    // Added after the picture, so that the wave lies over the hull.
    kit::image(page.object, "Sprite/Home_Panels/Showcase_Wave", showcase);
    add_tab(page.object, "Tab", true, "LvUp_Tab_Hune", hune_tab);
    Lv_Hune::Wiring wiring{.omoriImage = page.picture_row("Icon_Turi", "LvUp_Omori"),
                           .text_sindo = page.text_row("Icon_Depth", "LvUp_Sindo"),
                           .text_omosa = page.text_row("Icon_Weight", "LvUp_Omosa"),
                           .hune_yure = home_boat};
    wiring.parts = page.finish<Lv_Hune>(main, Game_Data::Hune_Lv_Max + 1);
    return page.object.add<Lv_Hune>(std::move(wiring));
}

}  // namespace

Lv_Up_Manager& build_level_up_panel(Object& canvas, const Ref<Main_Manager>& main, Hune_Yure& home_boat) {
    Object& holder = canvas.add_child(Lv_Up_Manager::tag);
    holder.tag = Lv_Up_Manager::tag;
    // The close button and both tabs call the manager, whose own wiring needs the panel and pages
    // made below.
    const auto manager = holder.reserve<Lv_Up_Manager>();
    const auto panel = kit::panel(holder, "Lv_Up", {.on_close = call(manager, &Lv_Up_Manager::Btn_Exit)});

    // Each page lays its own lit tab over one of these.
    add_tab(panel.body, "Btn_Yatai", false, "LvUp_Tab_Mise", yatai_tab)
        .add<engine::Button>(call(manager, &Lv_Up_Manager::Btn_Yatai));
    Object& boat_tab = add_tab(panel.body, "Btn_Hune", false, "LvUp_Tab_Hune", hune_tab);
    boat_tab.add<engine::Button>(call(manager, &Lv_Up_Manager::Btn_Hune));
    // Beside the label, which is one short word in every language.
    boat_tab.add<Btn_Hune>(add_padlock(boat_tab, {-tab_size.x / 2 + 18, 0}, "Tab_Off"));

    // The pages are built here, after the unlit tabs, so that they come later and lie on top. Both
    // exist from the start, and the manager shows one and hides the other.
    return holder.add<Lv_Up_Manager>({
        .canvas = panel.root,
        .lv_yatai = build_stall_page(panel.body, main),
        .lv_hune = build_boat_page(panel.body, main, home_boat),
        .title_text = panel.title,
    });
}

}  // namespace home

/*
 * Builds the news button and the panel with its scrolling text, notice and thanks, all under one
 * holder object. The manager is reserved first, so that the button and the panel's close action
 * can refer to it, and added last, when the objects that it is wired to exist.
 */
#include "foundation/server/news_panel.h"

#include "foundation/server/osirase_manager.h"
#include "foundation/ui/kit.h"

namespace foundation {

void build_news_panel(engine::Object& canvas, engine::Vec2 button_place) {
    engine::Object& holder = canvas.add_child("Osirase_Manager");
    const auto manager = holder.reserve<Osirase_Manager>();
    // Binds the argument now: the news button passes 1 to show the panel, and closing it passes 0.
    const auto toggle = [&](int chk) { return engine::call(manager, &Osirase_Manager::Btn_Osirase, chk); };

    engine::Object& button =
        kit::icon_button(holder, "Btn_Osirase", "Icon_News", button_place, toggle(1), {34, 34});
    const auto panel = kit::panel(holder, "Osirase",
                                  {.title_key = "Osirase_Title", .size = {256, 320}, .on_close = toggle(0)});
    kit::image(panel.body, "Card", {0, 22}, {228, 212});
    ScrollingText& text = kit::scrolling_text(panel.body, {-3, 22}, {202, 196}, kit::dark(12));
    // Shares the card's area with the scrolling text; the manager shows it only while there is no
    // news.
    engine::Object& no_news =
        kit::label(panel.body, "Osirase_None", {0, 22}, {190, 60}, kit::dark(12)).object();
    kit::image(panel.body, "Sprite/Neko_Guide/Explain", {-84, -113});
    kit::label(panel.body, "Thanks_For_Playing", {32, -118}, {150, 48}, kit::dark(12));
    holder.add<Osirase_Manager>(
        {.osirase = panel.root, .text = text, .no_news = no_news, .btn_osirase = button});
}

}  // namespace foundation

/*
 * Opens and closes a book's canvas and fills in its cells and its summary from levels that the
 * caller or a subclass supplies.
 */
#include "home/books/book.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/ui/kit.h"

namespace home {

using namespace foundation;

void Book::Open() {
    // Closing the book hides only the canvas, so a detail left open would otherwise show again.
    _detail->hide();
    _cover.canvas->show();
}

void Book::Btn_Exit() {
    play_se("Btn");
    _cover.canvas->hide();
    _cover.btn_menu->New_Chk();
}

void BookCell::show(engine::Sprite picture, int lv, bool is_new) const {
    const bool found = lv != -1;
    ground->sprite = kit::picture(found ? "Cell" : "Cell_Off");
    image->sprite = std::move(picture);
    star_gloop->Syoki_Set(lv, false);
    new_obj->set_active(found && is_new);
}

void BookSummary::Refresh(bool pop_stars) {
    const int average = average_level();
    _wiring.start_Gloop->Syoki_Set(average, pop_stars);
    // The average is truncated, so with no level above the top, a single lower one keeps the
    // trophy hidden.
    _wiring.trophy->set_active(average == Game_Data::top_level);
}

}  // namespace home

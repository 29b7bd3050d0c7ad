/*
 * Shows the saved level and new mark of each fish in its cell, and averages the levels for the
 * summary. A tap goes from the cell to the manager, which fills the detail and remembers the cell,
 * so that it can be redrawn later.
 */
#include "home/books/fish/sakana_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "home/books/fish/sakana_up.h"

namespace home {

using namespace foundation;

int All_Sakana::average_level() const {
    constexpr int count = Game_Data::Sakana_List.size();
    int sum = 0;
    for (int hai = 0; hai < count; ++hai) {
        const int lv = SaveData::Instance().Sakana_Lv[hai];
        engine::log::info(fmt::format("{}魚{}", hai, lv));
        sum += lv;
    }
    engine::log::info(fmt::format("魚LV平均：{}合計：{}最大：{}", sum / count, sum, count));
    // Uncaught fish count as -1, so the sum can be negative. A sum of -5 over 10 fish gives 0, and
    // only a book with nothing caught gives -1.
    return sum / count;
}

Sakana_Manager::Sakana_Manager(const Wiring& wiring)
    : Book(wiring.cover, wiring.sakana_Up->object()), _sakana_Up(wiring.sakana_Up) {}

void Sakana_Manager::Sakana_Up(int hai, Sakana_Page_Pre& sakana_pre) {
    _sakana_Up->Syoki_Set(hai);
    _sakana_pre = sakana_pre;
}

void Sakana_Manager::Refresh() {
    // Needs an earlier `Sakana_Up`, which sets the cell.
    _sakana_pre->Refresh();
}

Sakana_Page_Pre::Sakana_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Sakana_Page_Pre::Message_Syoki_Set);
}

void Sakana_Page_Pre::Message_Syoki_Set(int hai) {
    _hai = hai;
    Refresh();
}

void Sakana_Page_Pre::Refresh() {
    const SaveData& record = SaveData::Instance();
    _lv = record.Sakana_Lv[_hai];
    _wiring.face.show(fish_picture(_lv == -1 ? uncaught : Game_Data::Sakana_List[_hai]), _lv,
                      record.Sakana_New[_hai]);
}

void Sakana_Page_Pre::Btn_Ok() {
    // Every cell has a button, so an uncaught fish has to refuse the tap here.
    if (_lv == -1) return;
    play_se("Btn");
    _wiring.sakana_Manager->Sakana_Up(_hai, *this);
}

}  // namespace home

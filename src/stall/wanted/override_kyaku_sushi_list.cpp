/*
 * The card stores only the guest's number; level, wanted sushi and reveal flag are read afresh at
 * each redraw.
 */
#include "stall/wanted/override_kyaku_sushi_list.h"

#include "foundation/data/pictures.h"
#include "foundation/save/save_data.h"

namespace stall {

using namespace foundation;

void Override_Kyaku_Sushi_List::Syoki_Set(int hai) {
    // Set first, because sushi_List reads it.
    _kyaku_hai = hai;
    _card.kyakuImage->sprite = guest_portrait(hai, SaveData::Instance().Gest_Lv.at(hai) != -1);
    sushi_List();
}

void Override_Kyaku_Sushi_List::Sushi_Open() {
    SaveData::Instance().Gest_Sushi[_kyaku_hai] = true;
    // Needs the flag set above. The redraw also hides the ticks, so the hook runs after it.
    sushi_List();
    serect_chk_view();
}

const std::vector<int>& Override_Kyaku_Sushi_List::wanted() const {
    return Game_Data::SP_Gest_Sushi[_kyaku_hai];
}

bool Override_Kyaku_Sushi_List::revealed() const {
    return SaveData::Instance().Gest_Sushi[_kyaku_hai];
}

void Override_Kyaku_Sushi_List::sushi_List() {
    const int lv = SaveData::Instance().Gest_Lv[_kyaku_hai];
    for (size_t i = 0; i < _card.btn_Sushi.size(); ++i) {
        // With 5 slots and 2 wanted sushi, slots 0 and 1 are filled and 2 to 4 switched off.
        btn_Sushi(i).object().set_active(i < wanted().size());
        if (i < wanted().size()) btn_Sushi(i).Syoki_Set(wanted()[i], lv, revealed(), *this);
    }
}

}  // namespace stall

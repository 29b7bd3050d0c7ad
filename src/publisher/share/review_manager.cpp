/*
 * Runs the review question and the panel that may follow it. start() hides the panel and, if the
 * question is due, opens it; the reply arrives as the review_answer message. A reply of 1 shows
 * the panel, and any other opens a window of thanks, which thanks_read closes.
 */
#include "publisher/share/review_manager.h"

#include "engine/services/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/language/localized.h"

namespace publisher {
namespace {

constexpr engine::Message review_answer{"Massage_Serect"};
constexpr engine::Message thanks_read{"Massage_Exit"};

}  // namespace

using namespace foundation;

Review_Manager::Review_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(review_answer, &Review_Manager::Massage_Serect);
    on(thanks_read, &Review_Manager::Massage_Exit);
}

void Review_Manager::Btn_Ok() {
    Btn_NG();
    engine::open_url(Kihon::ReviewAndroid());
}

void Review_Manager::Btn_NG() {
    play_se("Btn");
    _wiring.canvas->hide();
}

void Review_Manager::start() {
    _wiring.canvas->hide();
    Kihon::State& kihon = Kihon::state();
    if (kihon.Lomex8 || !Web_Data::state().Review_On || !kihon.Review_Chk) return;
    // Cleared before the window opens, so the question is not repeated at the next start, whatever
    // the reply.
    kihon.Review_Chk = false;
    _mesageWindow.open(*this, review_answer, localized("Review_0"), {"Btn_No", "Btn_Yes"});
}

void Review_Manager::Massage_Serect(int nam) {
    // Must come before the next window opens, since it closes the newest one and would otherwise
    // take away the thanks.
    Massage_Exit();
    if (nam == 1) return Review_Set();
    _mesageWindow.open(*this, thanks_read, localized("Review_3"), {"Btn_Exit"});
}

void Review_Manager::Massage_Exit() {
    play_se("Btn");
    _mesageWindow.close_newest();
}

void ReviewManager::RequestReview() const {
    engine::open_url(Kihon::Market());
}

}  // namespace publisher

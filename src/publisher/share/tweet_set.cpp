/*
 * Photographs the screen on a tap and hands the file to the phone's share sheet, in two steps
 * joined by a message. take_picture writes the file, lays a veil over the screen and schedules
 * png_save_step; png_save removes the veil and shares. Both get the path from picture_file().
 */
#include "publisher/share/tweet_set.h"

#include "engine/draw/graphic.h"
#include "engine/services/device.h"
#include "engine/services/java.h"
#include "engine/ui/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/language/localized.h"
#include "foundation/ui/layer_order.h"
#include "publisher/share/share_picture.h"

namespace publisher {
namespace {

using namespace foundation;

std::filesystem::path picture_file() {
    return engine::data_folder() / "screenShot.png";
}

}  // namespace

void TweetSet::BtnTweet() {
    play_se("Btn");
    start_routine(take_picture());
}

engine::Routine TweetSet::take_picture() {
    // The capture comes before the veil is added, so the veil is not in the picture.
    if (!write_share_picture(picture_file(), engine::capture_screen(engine::PictureFormat::png))) co_return;
    co_await engine::end_of_frame();
    // A tap while the veil is up rewrites the file but adds no second veil and no second message.
    if (_imageObj) co_return;

    _imageObj = engine::find_by_tag("Canvas")->add_child("Image", {}, _mySize);
    _imageObj->order = layer_order::share_veil;
    _imageObj->add<engine::Fill>(engine::Color::bytes(60, 60, 60, 100));
    _imageObj->add<engine::Blocker>();
    invoke(png_save_step, 1);
}

void TweetSet::png_save() {
    // Comes before the editor check, so the veil goes away there too.
    _imageObj->destroy();
    const std::string title = localized("TweetTitle");
    engine::log::info(title);
    if (engine::is_editor()) return;
    engine::java::call("org.tideside.share.ShareSheet", "share",
                       {title + "\n" + localized("TweetTag"), Kihon::TweetURL(), picture_file().string()});
}

}  // namespace publisher

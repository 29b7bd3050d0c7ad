/*
 * Saves a picture as a JPEG file and passes its path, with the texts, to the share dialog.
 * ShareTexture and ShareScreenShot run the same routine, where a null sprite means the screen.
 * Share comes last, once the file is written and a short wait is over.
 */
#include "publisher/share/nimbra_native_share.h"

#include "engine/services/device.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/share/share_picture.h"

namespace publisher {

void NimbraNativeShare::ShareTexture(const std::string& title, const std::string& desc,
                                     const std::string& url, const engine::Sprite& texture) {
    start_routine(write_and_share(title, desc, url, texture));
}

void NimbraNativeShare::ShareScreenShot(const std::string& title, const std::string& desc,
                                        const std::string& url) {
    ShareTexture(title, desc, url, nullptr);
}

void NimbraNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
    if (!engine::is_editor()) NBCoreUtils::SocialShare(title, desc, url, imagePath);
}

// The parameters are copies because the routine goes on after its caller has returned, when
// references could dangle.
engine::Routine NimbraNativeShare::write_and_share(std::string title, std::string desc, std::string url,
                                                   engine::Sprite texture) {
    constexpr auto jpeg = engine::PictureFormat::jpeg;
    // Only the last folder, "datas", is created on demand, so data_folder() must exist already.
    const std::filesystem::path file = engine::data_folder() / "datas" / "screencapture.jpg";
    co_await engine::end_of_frame();
    const std::string bytes = texture ? engine::encode_sprite(*texture, jpeg) : engine::capture_screen(jpeg);
    if (!write_share_picture(file, bytes)) co_return;
    co_await engine::end_of_frame();
    co_await engine::real_seconds(0.2F);
    Share(title, desc, url, file.string());
}

}  // namespace publisher

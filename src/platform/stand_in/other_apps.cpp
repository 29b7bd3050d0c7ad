#include "platform/stand_in/other_apps.h"

#include "engine/services/device.h"
#include "platform/stand_in/android_utilities.h"
#include "platform/stand_in/journal.h"

namespace platform::stand_in {
namespace {

void show_toast(const std::string& text) {
    engine::Object& toast = add_overlay("Toast", 930);
    engine::Object& window = add_image(toast, "Sprite/UI/Window", {0, -60}, {220, 36});
    add_text(window, "Text", text, {}, {204, 28}, {.color = engine::white});
    engine::tween::pause(toast, 2).real_time().on_complete([&toast] { toast.destroy(); });
}

}  // namespace

void install_other_apps(const Translate& translate) {
    namespace java = engine::java;

    java::define("com.tarvok.nimbra_payment_java.Veltrane", "OpenHpLink",
                 [](const java::Arguments& arguments) {
                     if (!engine::open_url(std::get<std::string>(arguments.at(0))))
                         throw java::Error("nothing opens that link");
                     return java::Value();
                 });
    java::define("org.tideside.share.ShareSheet", "share", [translate](const java::Arguments& arguments) {
        write_journal(share_journal, "share", arguments);
        show_toast(translate("Share_Saved"));
        return java::Value();
    });
}

}  // namespace platform::stand_in

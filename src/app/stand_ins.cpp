/*
 * Installs the local replacements for the phone's libraries and the servers, and hands several of
 * them a function that translates their texts. Game calls it before the run begins, so they are in
 * place when the boot scene's objects start.
 */
#include "app/stand_ins.h"

#include "app/launch.h"
#include "foundation/data/kihon.h"
#include "foundation/language/localized.h"
#include "platform/stand_in/ad_sdk.h"
#include "platform/stand_in/ad_server.h"
#include "platform/stand_in/analytics.h"
#include "platform/stand_in/android_utilities.h"
#include "platform/stand_in/anti_addiction_server.h"
#include "platform/stand_in/developer_server.h"
#include "platform/stand_in/other_apps.h"
#include "platform/stand_in/payment_library.h"
#include "platform/stand_in/region_plugin.h"
#include "publisher/core/game_consts.h"

namespace app {

void install_stand_ins() {
    using namespace platform::stand_in;

    // The text is looked up at each call, not now, because the localization manager is made only
    // later, in the boot scene.
    const Translate translate = [](std::string_view key) { return foundation::localized(key); };
    install_android_utilities({.name = publisher::GameConsts::APP_NAME, .version = foundation::Kihon::Ver},
                              translate);
    install_analytics();
    install_ad_sdk(translate);
    install_payment_library(translate);
    install_other_apps(translate);
    // The key must match the setting's name, because describe_device builds the same address from
    // it when that setting is empty. A server with an address of its own in the settings is not
    // reached through these handlers.
    engine::serve(built_in_address("developer_server"), answer_as_developer_server);
    install_region_plugin();
    engine::serve(built_in_address("ad_server"), answer_as_ad_server);
    engine::serve(built_in_address("anti_addiction_server"), answer_as_anti_addiction_server);
}

}  // namespace app

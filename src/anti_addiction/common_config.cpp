/*
 * Holds the one set of texts and switches for the run and lets messages from outside overwrite the
 * texts by field name.
 */
#include "anti_addiction/common_config.h"

#include "engine/core/per_run.h"

namespace com::tarvok::nbaddiction {

CommonConfig& CommonConfig::getInstance() {
    return engine::per_run<CommonConfig>();
}

void CommonConfig::updateFromMaps(const Messages& messages) {
    // Doubles as the list of what may be replaced: bundleId and the simulation switches are out of
    // reach, and a new text field stays fixed until it is added here.
    const std::map<std::string, std::string*> texts{
        {"mentionMessage", &mentionMessage},
        {"unidentifyMessage", &unidentifyMessage},
        {"strictLoginMessage", &strictLoginMessage},
        {"denyLoginMessage", &denyLoginMessage},
        {"strictRemainMessage", &strictRemainMessage},
        {"strictLimitMessage", &strictLimitMessage},
        {"payLimitUnidentify", &payLimitUnidentify},
        {"payLimitDay8", &payLimitDay8},
        {"payLimitDay15", &payLimitDay15},
        {"payLimitDay17", &payLimitDay17},
        {"payLimitMonth15", &payLimitMonth15},
        {"payLimitMonth17", &payLimitMonth17},
        {"mentionTitle", &mentionTitle},
        {"mentionTitle2", &mentionTitle2},
    };
    // Unknown names are skipped, and texts that are not mentioned keep their value.
    for (const auto& [name, text] : messages) {
        if (texts.contains(name)) *texts.at(name) = text;
    }
}

}  // namespace com::tarvok::nbaddiction

#pragma once

#include "engine/core/component.h"

namespace publisher {

/// Starts the publisher's side of the game, and stays for the whole run.
class LomexRec : public engine::Component {
public:
    /// Empty, with an error in the log, when no scene has held one.
    static engine::Ref<LomexRec> Instance();

    void ShowBanner();

private:
    void created() override;
    void OnGameRefocused();

    int count = 0;  ///< Returns from the background.
    bool isShownAd = false;
};

}  // namespace publisher

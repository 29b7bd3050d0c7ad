#pragma once

#include "anti_addiction/dude_zodizavad_evu.h"
#include "engine/core/component.h"

namespace publisher {

/// Starts the publisher's side of the game, and stays for the whole run.
class LomexRec : public engine::Component,
                 public com::tarvok::nbaddiction::DudeZodizavadEvu::IAntiAddictionCallback {
public:
    /// Empty, with an error in the log, when no scene has held one.
    static engine::Ref<LomexRec> Instance();

    void ShowBanner();
    /// Starts the anti-addiction login.
    void Login();
    /// Has the anti-addiction kit forget every user of this device.
    static void DeleteAllRealName();
    /// Opens the promotion panel, unless the game configuration forbids it.
    static void ShowLomexAd();

    void onAntiAddictionResult(int /*resultCode*/, const std::string& /*msg*/) override {}
    void onQuitGameProcess() override;

private:
    void created() override;
    /// Starts the anti-addiction kit, unless the game configuration leaves it out.
    void fcm();
    /// Counts this launch, and greets it with what is due.
    static engine::Routine TryRateStars();
    void OnGameRefocused();

    int count = 0;  ///< Returns from the background.
    bool isShownAd = false;
};

}  // namespace publisher

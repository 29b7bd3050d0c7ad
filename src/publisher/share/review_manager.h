#pragma once

#include "foundation/flow/scene_singleton.h"
#include "foundation/ui/message_window.h"

namespace publisher {

/// Asks whether the player likes the game, when that question is due, and leads on to the store's page.
class Review_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
    };
    explicit Review_Manager(Wiring wiring);

    /// Shows the panel, with no question before it.
    void Review_Set() { _wiring.canvas->show(); }
    void Btn_Ok();
    void Btn_NG();

private:
    void start() override;
    void Massage_Serect(int nam);
    void Massage_Exit();

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
};

/// Sends the player to the store to review the game.
class ReviewManager : public foundation::SceneSingleton_Review<ReviewManager> {
public:
    /// Android's store takes reviews only on its own page.
    static constexpr bool CanReviewInApp = false;

    void RequestReview() const;
};

}  // namespace publisher

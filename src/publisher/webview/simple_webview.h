#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "publisher/webview/g_view_button.h"

namespace publisher {

/// The promotion panel: the publisher's pictures, one under another. It is out of sight and out of the
/// pointer's way until its list has arrived, and closes by itself when there is nothing to show.
class SimpleWebview : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Group> WebviewCanvas;
        engine::Template<GViewButton> ItemSample;
        engine::Ref<engine::Object> ItemContents;
    };
    explicit SimpleWebview(Wiring wiring) : _wiring(std::move(wiring)) {}

    // `onClose` runs once, however the panel ends; at once when the game configuration forbids it.
    static void ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                       Action onClose);
    static void ShowWebviewInformation(const std::string& url, Action onClose);
    static void openHPLink(const std::string& url);

    void SetOnCloseListener(Action action) { onCloseEvent = std::move(action); }
    /// The close button, which does not answer in the panel's first moment.
    void Close();

private:
    /// Those that it shows, however long the list.
    static constexpr size_t most_items = 10;
    /// Pictures on their way at once. Each is decoded off the frame, one at a time, as it arrives.
    static constexpr size_t most_fetching = 2;

    void ShowWebview(const std::string& url);
    void show_items(const std::string& json);
    void fetch_pictures();
    engine::Routine appear();
    void give_up(const char* reason = "Url is not reachable");

    Wiring _wiring;
    std::string Url;
    bool isClickable = false;
    bool isClicked = false;
    Action onCloseEvent;
    std::vector<engine::Ref<GViewButton>> viewButtons;
    std::deque<std::pair<engine::Ref<GViewButton>, AdItem>> _waiting;
    size_t _fetching = 0;
    size_t _failed_pictures = 0;
};

}  // namespace publisher

#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "publisher/core/singleton.h"

namespace publisher {

/// The framework's way of sharing a picture, through the publisher's Android dialog.
class NimbraNativeShare : public SingletonComponent<NimbraNativeShare> {
public:
    /// Without a picture, shares the screen.
    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                      const engine::Sprite& texture);
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    /// Does nothing in the editor.
    static void Share(const std::string& title, const std::string& desc, const std::string& url,
                      const std::string& imagePath);

private:
    static engine::Routine write_and_share(std::string title, std::string desc, std::string url,
                                           engine::Sprite texture);
};

}  // namespace publisher

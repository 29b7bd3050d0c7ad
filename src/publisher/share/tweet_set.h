#pragma once

#include "engine/core/object.h"

namespace publisher {

/// The share button: photographs the screen, and hands the picture to the phone's share sheet.
class TweetSet : public engine::Component {
public:
    TweetSet() { on(png_save_step, &TweetSet::png_save); }

    void BtnTweet();

private:
    static constexpr engine::Message png_save_step{"png_save"};

    static constexpr engine::Vec2 _mySize{900, 1400};

    engine::Routine take_picture();
    void png_save();

    engine::Ref<engine::Object> _imageObj;  ///< The veil, while it is there.
};

}  // namespace publisher

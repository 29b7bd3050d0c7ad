#pragma once

#include <string_view>

#include "engine/draw/painter.h"
#include "engine/services/device.h"

namespace foundation {

/// The save record's language codes.
namespace language {
inline constexpr int english = 1;
inline constexpr int japanese = 2;
inline constexpr int simplified_chinese = 3;
inline constexpr int traditional_chinese = 4;
inline constexpr int korean = 5;
}  // namespace language

/// What a language is called among the resources, and how its characters are drawn.
struct Language {
    std::string_view name;
    std::string_view image_folder;
    engine::Script script;
};

/// An unknown code is English.
constexpr Language language_of(int code) {
    using engine::Script;
    switch (code) {
        case language::japanese: return {"jp", "jp", Script::japanese};
        case language::simplified_chinese: return {"zh-Hans", "hans", Script::simplified_chinese};
        case language::traditional_chinese: return {"zh-Hant", "hant", Script::traditional_chinese};
        case language::korean: return {"ko-KR", "ko-KR", Script::korean};
        default: return {"en", "en", Script::simplified_chinese};
    }
}

/// The Chinese that suits the system's language.
inline int system_chinese() {
    return engine::system_language() == engine::SystemLanguage::traditional_chinese
               ? language::traditional_chinese
               : language::simplified_chinese;
}

}  // namespace foundation

#pragma once

#include <string>
#include <vector>

namespace com::tarvok::nbaddiction::utils {

/// What the kit's store holds: a list of items for each type of value. A key may stand in several lists.
struct SharedPreferencesSaveFileModel {
    template <class T>
    struct Item {
        std::string Key;
        T Value{};
    };

    std::vector<Item<std::string>> StringData;
    std::vector<Item<int>> IntData;
    std::vector<Item<float>> FloatData;
    std::vector<Item<bool>> BoolData;

    /// Throws when the text is not a model.
    static SharedPreferencesSaveFileModel fromJson(const std::string& text);
    std::string toJson() const;
};

}  // namespace com::tarvok::nbaddiction::utils

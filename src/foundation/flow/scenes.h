#pragma once

#include <array>
#include <string_view>

/// The scenes that `Data_Manager::ScreenChange` goes to: each one's number and the name under which it is
/// added to the stage.
namespace foundation::scenes {

struct Scene {
    int number;
    std::string_view name;
};

inline constexpr Scene loading{-1, "Loding"};
inline constexpr Scene title{0, "Title"};
inline constexpr Scene home{1, "S_Serect"};
inline constexpr Scene stall{3, "G_Sushi"};
inline constexpr Scene fishing{4, "G_Turi"};
/// Story n is scene n + 5. Stories 5 and 6 do play the scenes named after each other.
inline constexpr std::array<Scene, 12> stories{{{5, "S_Tark_0"},
                                                {6, "S_Tark_1"},
                                                {7, "S_Tark_2"},
                                                {8, "S_Tark_3"},
                                                {9, "S_Tark_4"},
                                                {10, "S_Tark_6"},
                                                {11, "S_Tark_5"},
                                                {12, "S_Tark_7"},
                                                {13, "S_Tark_8"},
                                                {14, "S_Tark_9"},
                                                {15, "S_Tark_10"},
                                                {16, "S_Tark_11"}}};
inline constexpr Scene ending{17, "S_Ending"};

/// A number that `Data_Manager::ScreenChange` knows no scene by.
inline constexpr int no_scene = -2;

/// The number of story n's scene, from 0 to 11, or `no_scene` for any other n: the ending is not a story.
constexpr int story_number(int story) {
    return story >= 0 && story < std::ssize(stories) ? stories[story].number : no_scene;
}

/// The name of the scene with the number, or nothing.
constexpr std::string_view name_of(int number) {
    for (const Scene& scene : {loading, title, home, stall, fishing, ending}) {
        if (scene.number == number) return scene.name;
    }
    for (const Scene& scene : stories) {
        if (scene.number == number) return scene.name;
    }
    return {};
}

}  // namespace foundation::scenes

#pragma once

#include <array>
#include <string>

#include "engine/core/per_run.h"

namespace foundation {
inline namespace My_Data_Constants {

/// The build's constants, switches and addresses.
struct Kihon {
    static constexpr const char* Ver = "ver1.2.0";
    static constexpr int Ver_Nam = 14;
    static constexpr const char* App_Nam = "51";  ///< The application's folder on the developer's server.
    static constexpr std::array Review_Stamp_Chk{7, 10, 45};

    static std::string TweetURL();
    static std::string Package_Android();
    /// The game's page in the phone's store application.
    static std::string Market();
    static std::string ReviewAndroid();
    static std::string MyGames();
    static std::string MyPrivacy();
    static std::string MyTerms();
    static std::string Q_A();
    static std::string Support();

    struct State {
        State();
        /// The edition for the Chinese market: no developer's server, review prompt or choice of language.
        bool Lomex8;
        bool Debug_Log_Screen = false;
        bool Debug_Log_Engine = false;  ///< Switches the log on, and analytics events off.
        bool Review_Chk = false;        ///< A review request is due.
        bool LoadCheck = true;
    };
    static State& state() { return engine::per_run<State>(); }
};

/// Switches that the developer's server may set at start-up.
struct Web_Data {
    int Ad_jisya_Kankaku = 1;  ///< The cross-promotion page opens on every n-th start; 0 is never.
    bool Review_On = true;
    bool Support_On = false;

    static Web_Data& state() { return engine::per_run<Web_Data>(); }
};

}  // namespace My_Data_Constants
}  // namespace foundation

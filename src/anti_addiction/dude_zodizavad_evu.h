#pragma once

#include <optional>
#include <string>

#include "anti_addiction/constants.h"
#include "anti_addiction/entity/user_data.h"
#include "anti_addiction/services/listeners.h"

namespace com::tarvok::nbaddiction {

/// The anti-addiction kit as its host sees it. In mainland China it has the player register a real name, lets
/// adults play freely, and limits when minors play and what they pay. Elsewhere it does nothing.
class DudeZodizavadEvu {
public:
    /// What the host does for the kit.
    class IAntiAddictionCallback {
    public:
        virtual ~IAntiAddictionCallback() = default;
        virtual void onAntiAddictionResult(int resultCode, const std::string& msg) = 0;
        /// The rules forbid further play, or the player declined them: the host must end the application.
        virtual void onQuitGameProcess() = 0;
    };

    /// The callback must live as long as the run. A second call changes only the bundle id.
    static void init(const std::string& bundleId, IAntiAddictionCallback* callback);
    /// The listener hears `onResponse` once the player is known, even of one who may not play now. It never
    /// hears `onFail`: the kit's own notices deal with failures.
    static void login(const services::SrvLoginListener& listener);
    /// The listener hears `onResponse` when the amount may be paid, and `onFail` when it may not.
    static void checkPayLimit(int amount, const services::SrvCheckPayListener& listener);
    static void setForeign(bool foreign);
    static std::optional<entity::UserData> getCurrentUser();
    static void onPause();
    static void onResume();
    /// Forgets every user of this device.
    static void DeleteData();
};

}  // namespace com::tarvok::nbaddiction

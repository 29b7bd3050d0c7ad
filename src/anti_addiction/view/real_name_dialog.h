#pragma once

#include <functional>
#include <optional>
#include <string>

#include "anti_addiction/entity/response_data.h"
#include "anti_addiction/view/base_dialog.h"
#include "engine/ui/input_field.h"

namespace com::tarvok::nbaddiction::view {

/// How readily the form may be closed: `ForceRealName` asks first, and `NotCancelable` has no close button.
enum class e_DialogStrictType { ForceRealName, Cancelable, NotCancelable, ByApi };

/// Hears of every attempt to register. When `isok`, the answer is there and its token and account type are
/// valid.
using RealNameCallbackListener =
    std::function<void(bool isok, const std::optional<entity::RegisterResponseData>& data)>;
using BackPressListener = std::function<void()>;

/// The form for the player's name and resident identity number, which go to the server and nowhere else.
class RealNameDialog : public BaseDialog {
public:
    struct Wiring {
        engine::Ref<engine::Group> group;
        engine::Ref<Paragraph> tv_tip;
        engine::Ref<engine::InputField> et_name;
        engine::Ref<engine::InputField> et_identify;
        engine::Ref<engine::Button> bt_sumbit;
        engine::Ref<engine::Button> bt_close;
        engine::Ref<engine::Button> bt_back;
        engine::Ref<engine::Object> m_waitLayer;
    };
    explicit RealNameDialog(Wiring wiring) : BaseDialog(*wiring.group), _parts(std::move(wiring)) {}

    /// Replaces an open form. With a back listener it has a back button in place of the close button.
    static void openRealNameDialog(e_DialogStrictType strict, RealNameCallbackListener listener,
                                   const BackPressListener& backPressListener);

private:
    void onCreate(e_DialogStrictType strict, const BackPressListener& backPressListener);
    void close(e_DialogStrictType strict);
    void submit();
    void onSubmit(const std::string& name, const std::string& identity);
    void handleAnswer(const entity::RegisterResponseData& answer);
    void SetWait(bool waiting) const { _parts.m_waitLayer->set_active(waiting); }

    Wiring _parts;
    RealNameCallbackListener onResultListener;
};

}  // namespace com::tarvok::nbaddiction::view

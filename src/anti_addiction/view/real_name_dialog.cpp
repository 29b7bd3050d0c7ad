/*
 * Shows the form on which a player registers a name and identity number, and reports each outcome
 * to the listener it was opened with. A tap on the submit button runs the local checks, posts the
 * data and comes back through one of two handlers, for an answer or for a failed request. An
 * accepted answer closes the form, but a failed attempt leaves it open for another try, so one
 * form may report several results.
 */
#include "anti_addiction/view/real_name_dialog.h"

#include "anti_addiction/constants.h"
#include "anti_addiction/services/http_service.h"
#include "anti_addiction/services/user_service.h"
#include "anti_addiction/utils/text_utils.h"
#include "anti_addiction/utils/unit_utils.h"
#include "anti_addiction/view/overlay_panels.h"
#include "engine/core/log.h"

namespace com::tarvok::nbaddiction::view {
namespace {

constexpr const char* refused = "无法完成实名认证，该身份信息未能通过验证。";

}  // namespace

void RealNameDialog::openRealNameDialog(e_DialogStrictType strict, RealNameCallbackListener listener,
                                        const BackPressListener& backPressListener) {
    for (const auto& older : engine::find_all_by_type<RealNameDialog>()) older->dismiss(false);
    RealNameDialog& form = AAKRoot::GetInstance().AddView(build_form, "RealNameDialog");
    // Outcomes go through this function with no check for emptiness, so the listener must hold a
    // callable before the form is shown.
    form.onResultListener = std::move(listener);
    form.onCreate(strict, backPressListener);
    form.show();
}

void RealNameDialog::onCreate(e_DialogStrictType strict, const BackPressListener& backPressListener) {
    // The click handler is set even without a back listener; hiding the button then keeps the
    // empty function from being called.
    _parts.bt_back->object().set_active(backPressListener != nullptr);
    _parts.bt_back->on_click = [this, backPressListener] {
        backPressListener();
        dismiss(true);
    };
    _parts.bt_close->object().set_active(strict != e_DialogStrictType::NotCancelable && !backPressListener);
    _parts.bt_close->on_click = engine::call(*this, &RealNameDialog::close, strict);
    _parts.bt_sumbit->on_click = engine::call(*this, &RealNameDialog::submit);
    _parts.tv_tip->setText(
        "根据《国家新闻出版署关于防止未成年人沉迷网络游戏工作的通知》"
        "以及《国家新闻出版署关于进一步严格管理切实防止未成年人沉迷网络游戏的通知》，"
        "游戏用户账号需要实名注册和登录，请登记实名认证信息。");
}

void RealNameDialog::close(e_DialogStrictType strict) {
    // Cancelable and ByApi close at once and report no data, whereas a confirmed refusal in the
    // forced case carries an error answer.
    if (strict != e_DialogStrictType::ForceRealName) {
        onResultListener(false, std::nullopt);
        return dismiss(true);
    }
    // A new form may replace this one while the alert is still open, so the handler holds a handle
    // that can turn empty, not a bare `this`.
    const auto give_up = [self = engine::Ref<RealNameDialog>(*this)] {
        if (!self) return;
        self->onResultListener(false, entity::RegisterResponseData::createErrorData("用户已取消"));
        self->dismiss(true);
    };
    AAKRoot::showAlertDialog({"", "确定不进行实名登记吗？", "不登记", give_up, [] {}});
}

void RealNameDialog::submit() {
    // The trimmed values are both checked and sent, so blanks around a pasted number do no harm.
    const std::string name = utils::TextUtils::trim(_parts.et_name->text());
    const std::string identity = utils::TextUtils::trim(_parts.et_identify->text());
    if (utils::UnitUtils::checkName(name) && utils::UnitUtils::checkIdentify(identity)) {
        onSubmit(name, identity);
    } else {
        AAKRoot::showToast("请输入有效姓名");
    }
}

void RealNameDialog::onSubmit(const std::string& name, const std::string& identity) {
    // Both handlers must take the wait layer off again, or the form stays covered after the
    // request ends.
    SetWait(true);
    // The reply may come after the form has gone. A failure is then still logged, but nobody is
    // told of it.
    const engine::Ref<RealNameDialog> self = *this;
    const services::SrvRegisterListener handlers(
        [self](const entity::RegisterResponseData& answer) {
            if (self) self->handleAnswer(answer);
        },
        [self](const std::string& msg) {
            engine::log::error("RealNameDialog: postHttpRegister :" + msg);
            if (!self) return;
            self->SetWait(false);
            self->onResultListener(false, std::nullopt);
        });
    services::HttpService::postHttpRegister(
        identity, name, CommonConfig::getInstance().bundleId, handlers,
        [](const Messages& texts) { CommonConfig::getInstance().updateFromMaps(texts); });
}

void RealNameDialog::handleAnswer(const entity::RegisterResponseData& answer) {
    SetWait(false);
    // The order matters: token and type are looked at only once the server has said yes. An answer
    // with `isok` true, a valid token and USER_TYPE_UNKNOWN passes the first two tests and still
    // ends as false, with the `refused` text.
    if (!answer.isok) {
        engine::log::info("postHttpRegister not valid id");
        onResultListener(false, answer);
    } else if (!services::UserService::validateUser(answer.token, answer.accountType)) {
        // As good as no answer; its message would speak of a success.
        engine::log::info("postHttpRegister no response result");
        onResultListener(false, std::nullopt);
    } else if (answer.accountType == USER_TYPE_UNKNOWN) {
        // An identity that the server took without a type lets nobody play: that is a refusal, whatever it
        // says.
        engine::log::info("postHttpRegister not valid id");
        onResultListener(false, entity::RegisterResponseData::createErrorData(refused));
    } else {
        engine::log::info("postHttpRegister isok");
        onResultListener(true, answer);
        dismiss(true);
    }
}

}  // namespace com::tarvok::nbaddiction::view

#pragma once

#include "anti_addiction/view/aak_root.h"
#include "anti_addiction/view/limit_tip_dialog.h"
#include "anti_addiction/view/real_name_dialog.h"
#include "anti_addiction/view/toast_view.h"

// The templates of the overlay and of its views: positions and pictures.
namespace com::tarvok::nbaddiction::view {

AAKRoot& build_overlay(engine::Object& root);
LimitTipDialog& build_notice(engine::Object& root);
RealNameDialog& build_form(engine::Object& root);
AlertDialog& build_alert(engine::Object& root);
ToastView& build_toast(engine::Object& root);

}  // namespace com::tarvok::nbaddiction::view

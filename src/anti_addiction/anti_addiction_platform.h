#pragma once

/// Turns the count-down's events into what the overlay shows.
namespace com::tarvok::nbaddiction::AntiAddictionPlatform {

/// A minor has read the login notice. The count-down label stays hidden until then.
void enterGameplay();

void showCountTimePop(int seconds);
void dismissCountTimePop();
void updateCountDownTips(int seconds);
/// Play is over: a notice that can only quit, or switch to another identity.
void showDenyPopup();

}  // namespace com::tarvok::nbaddiction::AntiAddictionPlatform

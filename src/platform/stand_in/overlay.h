#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/draw/text.h"

/// What a phone would draw over the game is built from these. Places are centres, in canvas units.
namespace platform::stand_in {

/// From a text's key to its words in the player's language.
using Translate = std::function<std::string(std::string_view key)>;

/// A canvas that survives scene loads.
engine::Object& add_overlay(std::string name, int order);

/// Covers the screen, and keeps the pointer from all beneath.
void add_blocker(engine::Object& parent, engine::Color color);

/// Named after its sprite. Without a size it has its native one.
engine::Object& add_image(engine::Object& parent, std::string_view sprite, engine::Vec2 place,
                          engine::Vec2 size = {});
engine::Text& add_text(engine::Object& parent, std::string name, std::string text, engine::Vec2 place,
                       engine::Vec2 size, const engine::TextStyle& style);
engine::Object& add_button(engine::Object& parent, std::string name, std::string label, engine::Vec2 place,
                           engine::Vec2 size, std::function<void()> action);

/// A message with one button, "Btn_Alert_Ok".
void show_alert(const std::string& title, const std::string& message, const Translate& translate);

}  // namespace platform::stand_in

/*
 * Builds the card of a day's target and fills it. build_target_card makes the rows once and hides
 * the panel; show then writes the texts for a day, picks the reward row and fits the paper to it.
 * The bonus and the story share one place, so at most one of them may be visible, and without a
 * reward the paper is a row shorter.
 */
#include "stall/day/target_card.h"

#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/kit.h"

namespace stall {
namespace {

using namespace foundation;
using engine::Align;
using engine::Object;
using engine::Text;

constexpr engine::Vec2 row_size{204, 50};
constexpr float row_pitch = 55;

Object& add_plate(Object& body, std::string name, std::string_view picture, float y) {
    Object& row = kit::image(body, picture, {0, y}, row_size).object();
    row.name = std::move(name);
    return row;
}

/// An icon, a heading, and beneath it the text that is the answer.
Text& add_row(Object& body, std::string name, float y, std::string_view icon, const std::string& heading) {
    Object& row = add_plate(body, std::move(name), "Cell", y);
    kit::image(row, icon, {-77, 0});
    kit::label(row, heading, {20, 13}, {150, 14}, {.size = 10, .color = kit::soft_ink, .align = Align::left});
    return kit::text(row, "Text", {20, -7}, {150, 26}, kit::dark(18, Align::left));
}

/// Makes the paper `trim` shorter than its full height at its foot, and keeps its top where it is.
void trim_foot(Object& body, float full_height, float trim) {
    // Taken from the present size, so repeated calls do not add up and a trim can be undone: from
    // 208 a trim of 55 gives a change of 55, and a later trim of 0 gives -55.
    const float change = body.size.y - (full_height - trim);
    if (change == 0) return;
    body.size.y -= change;
    // Positions are of middles: the paper moves up by half the change, 27.5 for 55, and its
    // children down by as much, so they stay where they were.
    body.position.y += change / 2;
    for (const auto& child : body.children()) child->position.y -= change / 2;
}

}  // namespace

std::string day_name(int stamp) {
    // Stamp 0 has a name of its own instead of a number.
    if (stamp == 0) return localized("Hajime");
    return localized_with("Day", std::to_string(stamp));
}

void TargetCard::show(int stamp, std::string customers) const {
    const balance::Day& day = Game_Data::day(stamp);
    root->show();
    pop(*body);
    text_day->set_text(day_name(stamp));
    text_mokuhyou->set_text(thousands(day.target));
    text_kyaku->set_text(std::move(customers));
    trim_foot(*body, height, day.reward == balance::no_reward ? row_pitch : 0);
    bonus_money_obj->set_active(day.reward == balance::bonus_reward);
    bonus_story_obj->set_active(day.reward == balance::story_reward);
    text_bonus->set_text(thousands(day.bonus));
    // The story is looked up only when the day has one; otherwise the old text stays in its hidden
    // row.
    if (day.reward == balance::story_reward) text_bonus_story->set_text(localized("Story_", day.story));
}

TargetCard build_target_card(Object& parent, std::string name, TargetCardStyle style) {
    const float height = 208 + style.footer;
    const auto panel =
        kit::panel(parent, std::move(name),
                   {.size = {236, height}, .place = {0, 10}, .on_close = std::move(style.on_close)});
    panel.root.hide();
    // Keeps the first row 55 below the top edge whatever the footer: with a footer of 40 the card
    // is 248 high, and 124 - 69 is again 55.
    const float top = 49 + style.footer / 2;
    const float reward_y = top - 2 * row_pitch;
    Text& target = add_row(panel.body, "Mokuhyou", top, "Icon_Target", "Card_Target");
    Text& customers = add_row(panel.body, "Kyaku", top - row_pitch, "Icon_Customer", "Card_Customers");
    Text& bonus = add_row(panel.body, "Bonus_Money", reward_y, "Icon_Gift", "Card_Bonus");
    Text& story = add_row(panel.body, "Bonus_Story", reward_y, "Icon_Story", "Card_Story");
    story.set_style(kit::dark(14, Align::left));
    return {
        .root = panel.root,
        .body = panel.body,
        .text_day = panel.title,
        .text_mokuhyou = target,
        .text_kyaku = customers,
        .bonus_money_obj = bonus.object().parent(),
        .text_bonus = bonus,
        .bonus_story_obj = story.object().parent(),
        .text_bonus_story = story,
        .height = height,
    };
}

}  // namespace stall

/*
 * Fills the two promotion pages from the server, one reply at a time. A game's position in the
 * link file is the number in its picture's and description's paths, so the three must stay in
 * step. A card stays hidden until its description has been taken, the last step for that card.
 */
#include "foundation/cross_promotion/ad_jisya_managers.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/data/kihon.h"

namespace foundation {

void Ad_Jisya_Big_Manager::start() {
    canvas().hide();
    if (count_start()) start_routine(load());
}

engine::Routine Ad_Jisya_Big_Manager::load() {
    canvas().show();
    _slot.ad_jisya->hide();
    std::string path = "/ad_big/url_text.csv";
    const auto links = take_links(co_await fetch(path), SIZE_MAX);
    if (links.empty()) co_return;
    const int ad_nam = engine::random::integer(0, static_cast<int>(links.size()));
    _ad_url = links[ad_nam];

    path = fmt::format("/ad_big/banner_{}.png", ad_nam);
    const engine::HttpResponse picture = co_await fetch(path);
    // Stopping here leaves the page open with its card still hidden, since take_description is
    // what shows it.
    if (!take_picture(picture, _slot)) co_return;

    path = fmt::format("/ad_big/mesage_text_{}.csv", ad_nam);
    take_description(co_await fetch(path), _slot);
}

void Ad_Jisya_List_Manager::Bnt_Other() {
    open_link(Kihon::MyGames());
}

void Ad_Jisya_List_Manager::start() {
    start_routine(load());
    if (count_start()) start_routine(load());
}

engine::Routine Ad_Jisya_List_Manager::load() {
    canvas().show();
    for (const Slot& slot : _slots) slot.ad_jisya->hide();
    std::string path = "/ad_list/url_text.csv";
    const auto links = take_links(co_await fetch(path), _slots.size());
    // The copy fits because take_links was told to return at most as many links as there are
    // slots.
    std::ranges::copy(links, _ad_url.begin());

    for (size_t i = 0; i < links.size(); ++i) {
        path = fmt::format("/ad_list/{}.png", i);
        const engine::HttpResponse picture = co_await fetch(path);
        // All pictures come before the first description, so one that fails leaves the whole list
        // without cards.
        if (!take_picture(picture, _slots.at(i))) co_return;
    }
    for (size_t i = 0; i < links.size(); ++i) {
        path = fmt::format("/ad_list/mesage_text_{}.csv", i);
        const engine::HttpResponse description = co_await fetch(path);
        if (!take_description(description, _slots.at(i))) co_return;
    }
}

}  // namespace foundation

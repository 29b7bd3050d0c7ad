/*
 * Finds sprites in baked atlases, builds them from received picture bytes, and encodes a sprite or
 * the screen as a picture file. A path splits at its last slash into atlas and name; the atlas's
 * index is read at the first lookup and kept, so later lookups only search maps. Finding a baked
 * sprite reads no pixels: `encode_sprite` reads the page itself.
 */
#include "engine/draw/sprite.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/draw/page.h"
#include "engine/services/files.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

struct Atlases {
    std::map<std::string, Atlas, std::less<>> loaded;
};

Atlas read_atlas(const std::string& path) {
    Atlas atlas;
    // A missing index reads as an empty atlas, in which each lookup finds nothing. An index that
    // is not valid JSON throws.
    const auto index = nlohmann::json::parse(read_resource(path + ".atlas").value_or("{}"));
    for (const auto& [name, entry] : index.items()) {
        const std::string page = fmt::format("{}.{}.page", path, entry.at("page").get<int>());
        const auto [x, y, w, h] = entry.at("pixels").get<std::array<int, 4>>();
        const auto [left, top, width, height] = entry.at("box").get<std::array<float, 4>>();
        // The entry's box has y down and the sprite's has y up: top -30 and height 40 become y
        // from -10 to 30. Sprites of one page share its id, which is hashed from the page's name.
        atlas[name] = std::make_shared<SpriteData>(SpriteData{
            .path = fmt::format("{}/{}", path, name),
            .picture = {std::hash<std::string>()(page), resource_file(page), nullptr},
            .pixels = {x, y, w, h},
            .box = {{left, -top - height}, {left + width, -top}},
            .border = entry.at("border"),
        });
    }
    return atlas;
}

/// The same bytes decoded within other limits may come to other pixels, or to none.
uint64_t picture_id(std::string_view bytes, const PictureLimits& limits) {
    uint64_t id = std::hash<std::string_view>()(bytes);
    // Each step mixes in the id so far, so the order of the limits counts as well as their values.
    for (const int64_t limit : {limits.most_pixels, int64_t{limits.fit_width}})
        id ^= std::hash<int64_t>()(limit) + 0x9e3779b97f4a7c15 + (id << 6) + (id >> 2);
    return id;
}

}  // namespace

Sprite find_sprite(std::string_view path) {
    // Without a slash, `rfind` gives npos, and npos + 1 is 0, so the whole path serves as both
    // atlas and name.
    const size_t slash = path.rfind('/');
    const std::string_view atlas_path = path.substr(0, slash);
    auto& atlases = per_run<Atlases>().loaded;
    auto atlas = atlases.find(atlas_path);
    if (atlas == atlases.end())
        atlas = atlases.emplace(atlas_path, read_atlas(std::string(atlas_path))).first;
    const auto found = atlas->second.find(path.substr(slash + 1));
    return found != atlas->second.end() ? found->second : nullptr;
}

Sprite sprite(std::string_view path) {
    Sprite found = find_sprite(path);
    if (!found) fault(fmt::format("missing picture {}", path));
    return found;
}

Sprite sprite(std::string_view atlas, std::string_view name) {
    return sprite(fmt::format("{}/{}", atlas, name));
}

Sprite decode_sprite(std::string_view bytes, const PictureLimits& limits) {
    auto bitmap = platform().decode_picture(bytes, limits);
    if (!bitmap) return nullptr;
    const PixelRect pixels{0, 0, bitmap->width, bitmap->height};
    return std::make_shared<SpriteData>(SpriteData{
        .path = "(received)",
        .picture = {picture_id(bytes, limits), {}, std::make_shared<Bitmap>(std::move(*bitmap))},
        .pixels = pixels,
        .box = Rect::around({}, {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}),
    });
}

std::string capture_screen(PictureFormat format) {
    return platform().encode_picture(platform().capture_screen(), format);
}

std::string encode_sprite(const SpriteData& sprite, PictureFormat format) {
    const auto page = read_page(sprite.picture);
    // `unpack` does not check its part, and one that reached below the page would read past the
    // last run.
    if (!page || !page->holds(sprite.pixels))
        throw std::runtime_error("cannot read the picture of " + sprite.path);
    return platform().encode_picture(page->unpack(sprite.pixels), format);
}

}  // namespace engine

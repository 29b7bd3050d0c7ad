/*
 * Reads an SVG sheet, checks it, and draws its symbols into atlas pages or a labelled contact
 * sheet. The constructor cuts out the root element's content, collects the symbols and makes sure
 * that references lead somewhere. Both drawing functions let Shelves choose a corner for each
 * symbol, gather the markup from Sheet::place and have Sheet::render draw it in one go. The atlas
 * function also converts each page to the game's pixel format and records where every sprite went.
 */
#include "bake/sheet.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "engine/draw/packed_bitmap.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Small pages load quickly, and the game only loads those that it draws from.
constexpr int page_side = 1024;
// Blank pixels between neighbours on a page. Shelves puts them between boxes only, not along the
// page's outer edge.
constexpr int page_gap = 2;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    // The message is copied first, since clearing the error frees it. A null error is allowed and
    // gets the general wording.
    const std::string message = error != nullptr ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Handle parse(const std::string& document, const fs::path& base) {
    GError* error = nullptr;
    // The stream reads the document's own memory without a copy, so the string has to live until
    // the synchronous load below is done. The base file is what relative references are resolved
    // against.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(document.data(), static_cast<gssize>(document.size()), nullptr);
    GFile* file = g_file_new_for_path(base.c_str());
    Handle handle(rsvg_handle_new_from_stream_sync(stream, file, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
                  g_object_unref);
    g_object_unref(file);
    g_object_unref(stream);
    if (!handle) fail(error);
    return handle;
}

/// Every piece of `text` that lies between `open` and the next `close`.
std::vector<std::string> pieces(const std::string& text, const std::string& open, char close) {
    std::vector<std::string> found;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        // Moves past the opening text, so the piece starts right behind it and the next search
        // can't find the same place again. In href="#a" the piece is #a.
        at += open.size();
        found.push_back(text.substr(at, text.find(close, at) - at));
    }
    return found;
}

std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    std::smatch match;
    // The white space in front keeps a name from matching the tail of a longer one, such as width
    // in stroke-width. Only values in double quotes are found.
    if (!std::regex_search(tag, match, std::regex("\\s" + name + "=\"([^\"]*)\""))) return std::nullopt;
    return match[1];
}

std::array<double, 4> four_numbers(const std::string& text, const std::string& what) {
    std::array<double, 4> numbers{};
    std::istringstream in(text);
    for (double& number : numbers) in >> number;
    // One check after the loop is enough, because a failed read makes the later ones fail too. The
    // numbers are parted by white space: "0 0 40" fails for want of a fourth.
    if (!in) throw std::runtime_error(what + " needs four numbers");
    return numbers;
}

double scale_of(const std::string& text, const std::string& what) {
    size_t used = 0;
    double scale = 0;
    try {
        scale = std::stod(text, &used);
    } catch (const std::logic_error&) {
        used = 0;
    }
    // All of the text must be used, so "4x" fails with one character read out of two. Empty text
    // leaves the scale at 0 and is refused by the range, and the negated comparison refuses a NaN
    // as well.
    if (used != text.size() || !(scale > 0 && scale <= 16))
        throw std::runtime_error("the data-scale of " + what + " is not a number of pixels to a unit");
    return scale;
}

Symbol read_symbol(const std::string& tag) {
    Symbol symbol;
    symbol.id = attribute(tag, "id").value_or("");
    if (symbol.id.empty()) throw std::runtime_error("a symbol has no id");
    const auto box = four_numbers(attribute(tag, "viewBox").value_or(""), "the viewBox of " + symbol.id);
    symbol.left = box[0];
    symbol.top = box[1];
    symbol.width = box[2];
    symbol.height = box[3];
    if (symbol.width <= 0 || symbol.height <= 0) throw std::runtime_error(symbol.id + " has no size");
    if (const auto border = attribute(tag, "data-border")) {
        symbol.border = four_numbers(*border, "the data-border of " + symbol.id);
    }
    // Without the attribute the scale stays 0, which the constructor of Sheet takes as a sign to
    // fill in the sheet's own.
    if (const auto scale = attribute(tag, "data-scale")) symbol.pixels_per_unit = scale_of(*scale, symbol.id);
    return symbol;
}

std::string without_comments(std::string text) {
    for (size_t at = text.find("<!--"); at != std::string::npos; at = text.find("<!--", at)) {
        // The search goes on from the same position, since the erasure has moved the following
        // text there.
        text.erase(at, text.find("-->", at) + 3 - at);
    }
    return text;
}

std::set<std::string> ids_of(const std::string& text) {
    std::set<std::string> ids;
    for (const auto& id : pieces(text, " id=\"", '"')) {
        if (!ids.insert(id).second) throw std::runtime_error("the id " + id + " is used twice");
    }
    return ids;
}

std::vector<std::string> references_of(const std::string& text) {
    // This also finds xlink:href, which ends in the same letters.
    auto references = pieces(text, "href=\"", '"');
    std::ranges::move(pieces(text, "url(", ')'), std::back_inserter(references));
    return references;
}

void write_png(const Drawing& drawing, const fs::path& png) {
    if (cairo_surface_write_to_png(drawing.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

/// The renderer's colours are multiplied by their alpha, and the game's are not.
uint32_t straighten(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value. A channel of 64 under an alpha of 128
        // becomes (16320 + 64) / 128 = 128.
        return ((pixel >> shift & 255) * 255 + alpha / 2) / alpha << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

engine::Bitmap to_bitmap(const Drawing& drawing) {
    cairo_surface_t* surface = drawing.get();
    cairo_surface_flush(surface);
    engine::Bitmap bitmap{
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    // Rows of four-byte pixels are not padded.
    const auto* first = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    bitmap.pixels.assign(first, first + ptrdiff_t{bitmap.width} * bitmap.height);
    for (uint32_t& pixel : bitmap.pixels) pixel = straighten(pixel);
    return bitmap;
}

/// Lays boxes out left to right in rows.
struct Shelves {
    int limit;
    int gap;
    int x = 0, y = 0, width = 0, height = 0;

    std::pair<int, int> add(int w, int h) {
        // A new row starts below the lowest box so far. With a limit of 1024 and a gap of 2, a box
        // of 600 x 100 goes to (0, 0), and one of 500 x 50 would end at 1102, so it goes to (0,
        // 102). The first box of a row is placed even if it is wider than the limit, and width
        // then grows beyond it.
        if (x > 0 && x + w > limit) {
            x = 0;
            y = height + gap;
        }
        const std::pair<int, int> corner{x, y};
        width = std::max(width, x + w);
        height = std::max(height, y + h);
        x += w + gap;
        return corner;
    }
};

}  // namespace

int pixels(double units, double zoom) {
    // Never less than one pixel, so a thin symbol still gets a picture: 0.1 units at zoom 4 round
    // to 0 and become 1.
    return std::max(1, static_cast<int>(std::lround(units * zoom)));
}

Sheet::Sheet(fs::path file) : _file(std::move(file)) {
    const std::string source = read_source(_file);
    parse(source, _file);  // Reports broken markup with the author's own line numbers.

    const std::string text = without_comments(source);
    const size_t root = text.find("<svg");
    const size_t body = text.find('>', root) + 1;
    // The last closing tag is the root's, even when the body holds nested svg elements.
    _body = text.substr(body, text.rfind("</svg>") - body);
    if (const auto scale = attribute(text.substr(root, body - root), "data-scale")) {
        _pixels_per_unit = scale_of(*scale, "the sheet");
    }
    _wants_png = attribute(text.substr(root, body - root), "data-png") == "yes";
    for (const auto& tag : pieces(_body, "<symbol", '>')) {
        _symbols.push_back(read_symbol(tag));
        // Zero can only mean that the symbol gave no scale, because scale_of refuses it.
        if (_symbols.back().pixels_per_unit == 0) _symbols.back().pixels_per_unit = _pixels_per_unit;
    }
    if (_symbols.empty()) throw std::runtime_error("holds no symbol");
    check_references();
}

// The renderer passes over a reference to nothing in silence, which would ship as a hole in a picture.
void Sheet::check_references() const {
    std::map<std::string, std::set<std::string>> ids{{"", ids_of(_body)}};
    auto references = references_of(_body);
    // A work list: shared files add their own references to it. Each file is read once, so files
    // that refer to each other don't keep the loop going.
    while (!references.empty()) {
        const std::string reference = std::move(references.back());
        references.pop_back();
        const size_t hash = reference.find('#');
        const std::string file = reference.substr(0, hash);
        if (!ids.contains(file) && fs::exists(_file.parent_path() / file)) {
            // The renderer resolves a shared file's own references as if the sheet had made them.
            const std::string shared = without_comments(read_source(_file.parent_path() / file));
            ids[file] = ids_of(shared);
            std::ranges::move(references_of(shared), std::back_inserter(references));
        }
        // "#a" has an empty file name and is looked up among the sheet's own ids, while "b.svg#a"
        // is looked up in that file's. A file that doesn't exist gets an empty set here and so
        // fails too, as does a reference without a hash.
        if (hash == std::string::npos || !ids[file].contains(reference.substr(hash + 1))) {
            throw std::runtime_error("refers to " + reference + ", which does not exist");
        }
    }
}

// The scale is worked back from the rounded size: 10.1 units at zoom 3 would be 30.3 pixels, so
// the scale becomes 30 / 10.1 and the width exactly 30.
std::string Sheet::place(const Symbol& symbol, int x, int y, double zoom) {
    // Scaled to whole pixels, so that a backdrop has no half-covered edge, and cut off from its neighbours.
    return fmt::format(
        R"svg(<g transform="translate({0} {1}) scale({2} {3})">)svg"
        R"svg(<clipPath id="bounds-{4}"><rect width="{5}" height="{6}"/></clipPath>)svg"
        R"svg(<g clip-path="url(#bounds-{4})"><use href="#{4}" width="{5}" height="{6}"/></g></g>)svg",
        x, y, pixels(symbol.width, zoom) / symbol.width, pixels(symbol.height, zoom) / symbol.height,
        symbol.id, symbol.width, symbol.height);
}

Drawing Sheet::render(const std::string& markup, int width, int height) const {
    // The view box is as large as the surface, so one unit of the markup is one pixel. The sheet's
    // body goes into defs, where it can be referred to but isn't drawn by itself.
    const Handle handle = parse(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)",
                    width, height, _body, markup),
        _file);
    Drawing surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) == 0) fail(error);
    return surface;
}

void bake_atlas(const Sheet& sheet, const fs::path& stem) {
    fs::create_directories(fs::absolute(stem).parent_path());
    nlohmann::json sprites;
    int page = 0;
    Shelves shelves{page_side, page_gap};
    std::string markup;
    const auto finish_page = [&] {
        // The page is cut to the area in use, which is often smaller than page_side. The number
        // goes up only once the name is made, so later sprites are recorded under the next page.
        const Drawing drawing = sheet.render(markup, shelves.width, shelves.height);
        const std::string name = fmt::format("{}.{}", stem.string(), page++);
        write_output(name + ".page", engine::PackedBitmap(to_bitmap(drawing)).to_file());
        if (sheet.wants_png()) write_png(drawing, name + ".png");
        shelves = {page_side, page_gap};
        markup.clear();
    };
    for (const Symbol& symbol : sheet.symbols()) {
        const double zoom = symbol.pixels_per_unit;
        const int w = pixels(symbol.width, zoom);
        const int h = pixels(symbol.height, zoom);
        Shelves trial = shelves;
        trial.add(w, h);
        // Tried on a copy, so that a sprite that doesn't fit leaves the page as it was. If the
        // rows reach down to 1000, a new row with a sprite 40 high would end at 1042, so the page
        // is finished first. On an empty page the sprite is placed whatever its height, since a
        // new page would not help.
        if (!markup.empty() && trial.height > page_side) finish_page();
        const auto [x, y] = shelves.add(w, h);
        markup += Sheet::place(symbol, x, y, zoom);
        sprites[symbol.id] = {{"page", page},
                              {"pixels", {x, y, w, h}},
                              {"box", {symbol.left, symbol.top, symbol.width, symbol.height}},
                              {"border", symbol.border}};
    }
    // The loop finishes a page only when a further sprite needs room, so the last one is still
    // open here.
    finish_page();
    write_output(stem.string() + ".atlas", sprites.dump());
}

void draw_contact_sheet(const Sheet& sheet, const ContactOptions& options, const fs::path& png) {
    constexpr int label_height = 14;
    constexpr int letter_width = 6;
    const std::regex wanted(options.match);
    Shelves shelves{options.width, 8};
    // The size is given in percent because the sheet's extent is known only after the layout.
    std::string markup = fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", options.ground);
    for (const Symbol& symbol : sheet.symbols()) {
        if (!std::regex_search(symbol.id, wanted)) continue;
        const int w = pixels(symbol.width, options.zoom);
        const int h = pixels(symbol.height, options.zoom);
        // The cell is wide enough for the name too: a sprite 40 wide with an id of ten letters
        // takes 60 pixels.
        const auto [x, y] =
            shelves.add(std::max(w, static_cast<int>(symbol.id.size()) * letter_width), h + label_height);
        markup += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#fff" opacity=".15"/>)", x,
                              y, w, h);
        markup += Sheet::place(symbol, x, y, options.zoom);
        markup += fmt::format(
            R"(<text x="{}" y="{}" style="font:10px monospace;fill:#3b2a24;text-anchor:start">{}</text>)", x,
            y + h + label_height - 3, symbol.id);
    }
    // A placed sprite is at least one pixel wide, so a width of 0 means that none was placed.
    if (shelves.width == 0) throw std::runtime_error("no sprite matches " + options.match);
    write_png(sheet.render(markup, shelves.width, shelves.height), png);
}

}  // namespace bake

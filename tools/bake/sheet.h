#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace bake {

using Drawing = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// One `<symbol>` of a sheet. Lengths are canvas units.
struct Symbol {
    std::string id;
    double left = 0, top = 0, width = 0, height = 0;
    std::array<double, 4> border{};  ///< Nine-slice insets: left, top, right, bottom.
    double pixels_per_unit = 0;      ///< The sheet's, unless the symbol gives its own.
};

/// An SVG file whose symbols are sprites.
class Sheet {
public:
    /// Throws when the file is not a sound sheet.
    explicit Sheet(std::filesystem::path file);

    const std::vector<Symbol>& symbols() const { return _symbols; }
    /// Its pages are also wanted outside the game.
    bool wants_png() const { return _wants_png; }

    /// Markup that draws a symbol with its top left corner at a pixel.
    static std::string place(const Symbol& symbol, int x, int y, double zoom);

    /// Draws markup that may refer to anything in the sheet.
    Drawing render(const std::string& markup, int width, int height) const;

private:
    void check_references() const;

    std::filesystem::path _file;
    std::string _body;  ///< What lies between the root element's tags.
    std::vector<Symbol> _symbols;
    double _pixels_per_unit = 4;
    bool _wants_png = false;
};

int pixels(double units, double zoom);

/// Writes `<stem>.atlas` and its pages `<stem>.<n>.page`.
void bake_atlas(const Sheet& sheet, const std::filesystem::path& stem);

struct ContactOptions {
    double zoom = 3;
    int width = 1400;
    std::string match = ".*";
    std::string ground = "#f6e4b8";
};

/// Draws the sprites side by side with their names.
void draw_contact_sheet(const Sheet& sheet, const ContactOptions& options, const std::filesystem::path& png);

}  // namespace bake

#pragma once

#include <functional>
#include <string>

#include "foundation/ui/kit.h"
#include "home/books/book.h"

/// The pieces that the books are built from.
namespace home {

/// A full-size panel, hidden until its book is opened.
foundation::kit::PanelParts build_book(engine::Object& holder, std::string title_key, engine::Ref<Book> book);

/// The summary strip at the head of a book, and the grid of three columns beneath it.
BookSummary::Wiring build_summary(engine::Object& body);
foundation::Page_Gloop::Grid build_grid(engine::Object& body,
                                        std::function<void(engine::Object&)> build_cell);
BookCell build_cell_face(engine::Object& cell, engine::Vec2 picture_size);

/// A small brown caption beside or above a figure.
void build_heading(engine::Object& parent, const std::string& key, engine::Vec2 place, float width);

}  // namespace home

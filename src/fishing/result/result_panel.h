/*
 * Declares the call that builds the result panel and returns its manager.
 */
#pragma once

#include "fishing/result/turi_result_managaer.h"

namespace fishing {

Turi_Result_Managaer& build_result_panel(engine::Object& root, engine::Object& canvas);

}  // namespace fishing

#pragma once

#include "engine/draw/animator.h"
#include "fishing/sea/iwa_gloop.h"
#include "fishing/sea/umi_gradation.h"
#include "fishing/trip/sakana_get_gloop.h"

namespace fishing {

/// What lies over what in the world. The water and the surface's far side are beneath all of these.
namespace depth_order {
inline constexpr int fish = 1;
inline constexpr int tackle = 2;
inline constexpr int near_boats = 3;
}  // namespace depth_order

struct Water {
    Umi_Gradation& gradation;
    engine::Graphic& backdrop;
    Iwa_Gloop& rocks;
    engine::Object& bubbles;
};
Water build_water(engine::Object& root);

struct Surface {
    engine::Object& group;
    engine::Animator& angler;
    Sakana_Get_Gloop& piles;
    engine::Object& extra_boat;
    engine::Object& vendor_boat;  ///< It stands where it is to stop.
    engine::Animator& vendor;
};
Surface build_surface(engine::Object& root, int boat_level);

}  // namespace fishing

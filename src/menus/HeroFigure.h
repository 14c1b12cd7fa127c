#pragma once
#include <string_view>

#include "platform/Math.h"

namespace qx {
class Engine;
class Image;
} // namespace qx
class SimpleVisualHero;

// A hero figure for a window's picture: made from the figure template out of sight, painted from a
// full look code and drawn once into a picture of its own, which an image of the window shows.
namespace HeroFigure {

inline constexpr std::string_view TEMPLATE = "menu/UIHero";
inline constexpr float FRAME_HALF_HEIGHT = 0.8f;
inline constexpr float FRAME_CENTRE_Y = 0.1f;

SimpleVisualHero* Make(qx::Engine& engine, qx::Vector3 at);
// Paints `lookCode` (a code that does not decode paints the plain hero) and shows the fresh picture
// in `image`, drawn in white.
void Show(SimpleVisualHero& figure, std::string_view lookCode, qx::Image* image);

} // namespace HeroFigure

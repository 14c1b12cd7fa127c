#pragma once
#include <string>

#include "platform/render/Renderer.h"

namespace qx {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline constexpr std::pair<TextAnchor, const char*> kTextAnchorNames[] = {{TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"}, {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"}, {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"}, {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"}, {TextAnchor::LowerRight, "LowerRight"}};
inline void to_json(nlohmann::json& j, TextAnchor e) { EnumToJson(j, e, kTextAnchorNames); }
inline void from_json(const nlohmann::json& j, TextAnchor& e) { EnumFromJson(j, e, kTextAnchorNames); }
enum class TextAlignment { Left, Center, Right };
inline constexpr std::pair<TextAlignment, const char*> kTextAlignmentNames[] = {{TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
inline void to_json(nlohmann::json& j, TextAlignment e) { EnumToJson(j, e, kTextAlignmentNames); }
inline void from_json(const nlohmann::json& j, TextAlignment& e) { EnumFromJson(j, e, kTextAlignmentNames); }

// Text placed in the world. A line is characterSize world units tall at font size 10 (font size 0
// counts as 10), and grows in step with the font size.
class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1.f;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    float lineSpacing = 1.f;

    Kind kind() const override { return Kind::Text; }

    // Pixel size the text is measured at, and world units per such pixel.
    float FontPixelSize() const { return static_cast<float>(fontSize > 0 ? fontSize : 10); }
    float WorldPerPixel() const { return characterSize * 0.1f; }
    // The text's box in local space (placed by its anchor), from the installed text metrics.
    Rect LocalBounds() const;
    // The box's corners in world space: the rendered bounds.
    Rect bounds() const;
};

} // namespace qx

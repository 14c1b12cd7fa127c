/*
 * Records screen-space drawing as a list of commands and runs the registered overlay drawers that
 * fill it. The sprite calls reduce to textured quads, so a reader of the list sees only
 * rectangles, quads, text and clip changes, in call order. Overlays, the shared list and the text
 * measurer live in one process-wide state: Add keeps the drawers sorted, and Collect empties the
 * list and passes it to each in turn. Measure asks the installed measurer, or estimates sizes from
 * the parsed rich-text runs.
 */
#include "platform/render/ScreenDrawList.h"

#include <algorithm>
#include <map>

#include "platform/render/RichText.h"
#include "platform/render/Sprite.h"

namespace qx {

void ScreenDrawList::FillRect(const Rect& r, Color c) {
    ScreenDrawCommand cmd;
    cmd.kind = ScreenDrawCommand::Kind::Rect;
    cmd.rect = r;
    cmd.color = c;
    commands.push_back(std::move(cmd));
}

void ScreenDrawList::DrawQuad(std::shared_ptr<Texture2D> texture, const Vector2 (&corners)[4],
                              const Vector2 (&uvs)[4], Color tint) {
    ScreenDrawCommand cmd;
    cmd.kind = ScreenDrawCommand::Kind::Quad;
    cmd.texture = std::move(texture);
    cmd.color = tint;
    std::copy(std::begin(corners), std::end(corners), cmd.corners);
    std::copy(std::begin(uvs), std::end(uvs), cmd.uvs);
    commands.push_back(std::move(cmd));
}

void ScreenDrawList::DrawSprite(const Sprite& s, const Rect& r, Color tint) {
    Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vector2 uvs[4] = {s.UV(0, 0), s.UV(1, 0), s.UV(1, 1), s.UV(0, 1)};
    DrawQuad(s.texture, corners, uvs, tint);
}

void ScreenDrawList::DrawSpriteSliced(const Sprite& s, const Rect& r, Color tint, float borderScale) {
    if (s.border.IsZero()) {
        DrawSprite(s, r, tint);
        return;
    }
    // Column and row edges on screen and in the sprite (0..1); borders shrink together when the
    // rectangle is smaller than both of them.
    float bl = s.border.left * borderScale, br = s.border.right * borderScale;
    float bb = s.border.bottom * borderScale, bt = s.border.top * borderScale;
    // Borders of 10 and 10 in a width of 10 give kx = 0.5, so each takes 5 and the middle column
    // has no width. The test for a sum above 0 keeps the division valid.
    float kx = (bl + br) > r.width && bl + br > 0 ? r.width / (bl + br) : 1.f;
    float ky = (bb + bt) > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1.f;
    float xs[4] = {r.x, r.x + bl * kx, r.x + r.width - br * kx, r.x + r.width};
    float ys[4] = {r.y, r.y + bb * ky, r.y + r.height - bt * ky, r.y + r.height};
    // Texture fractions use the unscaled borders: borderScale and the shrinking change the size on
    // screen, not which part of the sprite is shown.
    float us[4] = {0, s.border.left / s.rect.width, 1 - s.border.right / s.rect.width, 1};
    float vs[4] = {0, s.border.bottom / s.rect.height, 1 - s.border.top / s.rect.height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A zero border or a squeezed-out middle leaves an empty column or row, which needs no
            // quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Vector2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            Vector2 uvs[4] = {s.UV(us[i], vs[j]), s.UV(us[i + 1], vs[j]), s.UV(us[i + 1], vs[j + 1]),
                              s.UV(us[i], vs[j + 1])};
            DrawQuad(s.texture, corners, uvs, tint);
        }
}

void ScreenDrawList::DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color c, TextAnchorH h,
                              TextAnchorV v, bool richText, bool wrap) {
    ScreenDrawCommand cmd;
    cmd.kind = ScreenDrawCommand::Kind::Text;
    // The command owns a copy, because the caller's view need not live until the list is drawn.
    cmd.text = std::string(utf8);
    cmd.rect = box;
    cmd.pixelSize = pixelSize;
    cmd.color = c;
    cmd.alignH = h;
    cmd.alignV = v;
    cmd.richText = richText;
    cmd.wrap = wrap;
    commands.push_back(std::move(cmd));
}

// Only records the clip; intersecting it with the enclosing one is left to whoever plays the
// commands back.
void ScreenDrawList::PushClip(const Rect& r) {
    ScreenDrawCommand cmd;
    cmd.kind = ScreenDrawCommand::Kind::PushClip;
    cmd.rect = r;
    commands.push_back(std::move(cmd));
}

void ScreenDrawList::PopClip() {
    ScreenDrawCommand cmd;
    cmd.kind = ScreenDrawCommand::Kind::PopClip;
    commands.push_back(std::move(cmd));
}

namespace {
struct OverlayEntry {
    int order;
    int id;
    ScreenOverlays::Drawer drawer;
};
struct OverlayState {
    std::vector<OverlayEntry> entries;
    int nextId = 1;
    ScreenDrawList list;
    TextMetrics::Measurer measurer;
};
// Built on first use, so drawers can be added even while other static objects are being
// initialised.
OverlayState& State() {
    static OverlayState s;
    return s;
}
} // namespace

int ScreenOverlays::Add(Drawer drawer, int order) {
    auto& s = State();
    // Clear does not restart the count, so an id kept from before it doesn't match a drawer added
    // later.
    int id = s.nextId++;
    OverlayEntry e{order, id, std::move(drawer)};
    // upper_bound lands after equal orders: adding orders 0, 10 and 0 puts the third drawer
    // between the first two.
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), order,
                               [](int o, const OverlayEntry& x) { return o < x.order; });
    s.entries.insert(at, std::move(e));
    return id;
}

void ScreenOverlays::Remove(int id) {
    auto& s = State();
    std::erase_if(s.entries, [id](const OverlayEntry& e) { return e.id == id; });
}

const ScreenDrawList& ScreenOverlays::Collect() {
    auto& s = State();
    s.list.Clear();
    // A drawer may add or remove drawers: walk a copy.
    auto entries = s.entries;
    // A drawer removed during the walk still runs this time, and one added waits for the next
    // Collect.
    for (auto& e : entries)
        if (e.drawer) e.drawer(s.list);
    // This is the shared list itself, so its contents last only until the next Collect or Clear.
    return s.list;
}

void ScreenOverlays::Clear() {
    auto& s = State();
    s.entries.clear();
    s.list.Clear();
}

Vector2 TextMetrics::Measure(std::string_view utf8, float pixelSize, bool richText, float lineSpacing) {
    auto& s = State();
    // Clamped before the branch, so an installed measurer never gets a negative spacing either.
    lineSpacing = std::max(lineSpacing, 0.f);
    if (s.measurer) return s.measurer(utf8, pixelSize, richText, lineSpacing);
    // Headless estimate: every code point half the line height wide.
    float widest = 0, line = 0, lineHeight = pixelSize, height = 0;
    for (auto& run : ParseRichText(utf8, Color::white(), pixelSize, richText)) {
        if (run.newLine) {
            widest = std::max(widest, line);
            // The finished line is charged its tallest run times the spacing. At size 20 and
            // spacing 1.5, "ab" over "cd" measures 20 wide and 30 + 20 = 50 high.
            height += lineHeight * lineSpacing;
            line = 0;
            lineHeight = pixelSize * run.sizeScale;
        }
        line += static_cast<float>(Utf8Length(run.text)) * 0.5f * pixelSize * run.sizeScale;
        lineHeight = std::max(lineHeight, pixelSize * run.sizeScale);
    }
    widest = std::max(widest, line);
    // The last line adds its height without spacing; empty text comes out 0 wide and pixelSize
    // high.
    return {widest, height + lineHeight};
}

void TextMetrics::SetMeasurer(Measurer m) { State().measurer = std::move(m); }

} // namespace qx

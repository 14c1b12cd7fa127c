/*
 * Turns skin texts into point-filtered sprites. A compressed text goes through Inflate first;
 * Paint and Painted take the plain list, which Pixels splits with Colours and lays out as a
 * bottom-up pixel array. Failure travels as an empty value: nullopt from Inflate, an empty vector
 * from Pixels, null from Painted and false from Paint, so a caller can keep the picture it has.
 * The class holds no state of its own.
 */
#include "gameplay/SkinText.h"

#include <algorithm>
#include <string>

#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Deflate.h"
#include "platform/codecs/TextEncoding.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr std::size_t kLogChars = 120;

void Note(std::string_view what, std::size_t n) {
    qx::Log::Debug(std::string(what).append(std::to_string(n)));
}
} // namespace

std::string SkinText::OwnSkin() {
    // Two lookups: "nowSkin" holds the name of another preference, and that one holds the skin
    // text.
    const std::string slot = qx::PlayerPrefs::GetString("nowSkin", "");
    if (slot.empty()) return "";
    return qx::PlayerPrefs::GetString(slot, "");
}

std::string SkinText::ForLog(std::string_view text) {
    std::string out(text.substr(0, std::min(text.size(), kLogChars)));
    // A peer's text must not forge further log lines.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    if (text.size() > kLogChars) out.append("... (").append(std::to_string(text.size())).append(" characters)");
    return out;
}

std::optional<std::string> SkinText::Inflate(std::string_view text) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    qx::Log::Debug(std::string("Skin encoded: ").append(ForLog(text)));
    text.remove_prefix(kPrefix.size());
    qx::Log::Debug(std::string("Skin with removed qxSkin1: ").append(ForLog(text)));
    try {
        // The cap goes to both the Base64 and the inflate step, because a small packed text can
        // expand to a far larger one.
        qx::Bytes packed = qx::Base64::Decode(text, kMaxText);
        std::string plain = qx::TextEncoding::DecodeUtf8(qx::Deflate::InflateRaw(packed, kMaxText));
        qx::Log::Debug(std::string("Skin inflated: ").append(ForLog(plain)));
        return plain;
    } catch (const qx::CodecError& e) {
        qx::Log::Warning(std::string("Skin refused: it does not decode to a skin of at most ")
                             .append(std::to_string(kMaxText))
                             .append(" characters (")
                             .append(e.what())
                             .append(")"));
        return std::nullopt;
    }
}

// For "aa;bb;cc" the walk starts at the last ';', takes "bb", then "aa", and returns {"aa", "bb"};
// "cc" has no ';' after it and is dropped.
std::vector<std::string> SkinText::Colours(std::string_view plain) {
    // Only the last kKept colours matter: walk back from the end, dropping an unfinished last piece.
    std::size_t end = plain.rfind(';');
    std::size_t total = 0;
    std::vector<std::string> tail;
    while (end != std::string_view::npos) {
        ++total;
        // At end 0 the search must stop: end - 1 would wrap to npos and find the last ';' again,
        // so the loop would never finish.
        const std::size_t start = end == 0 ? std::string_view::npos : plain.rfind(';', end - 1);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        // Pieces beyond kKept are not stored; the walk goes on only to complete total for the log.
        if (tail.size() < kKept) tail.emplace_back(plain.substr(from, end - from));
        end = start;
    }
    Note("Skin colors length: ", total);
    std::reverse(tail.begin(), tail.end());
    return tail; // in text order
}

std::vector<qx::Color32> SkinText::Pixels(std::string_view plain, int width, int height) {
    const std::vector<std::string> kept = Colours(plain);
    if (kept.empty() || width <= 0 || height <= 0) return {};
    const std::size_t count = kept.size();
    std::vector<qx::Color32> out;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.reserve(std::max(size, count));
    // Rows counted from the end of the text go bottom up; each keeps its left-to-right order.
    for (std::size_t start = 0; start < count; start += kRow) {
        // With 365 colours the first pass copies 345 to 364 and the nineteenth the remaining 0 to
        // 4. As start + len never exceeds count, the unsigned index below cannot wrap.
        const std::size_t len = std::min<std::size_t>(kRow, count - start);
        for (std::size_t k = 0; k < len; ++k)
            out.push_back(qx::Color32::From(MyFunc::setColor(kept[count - start - len + k])));
    }
    Note("Skin colors length 2: ", out.size());
    // For 20 by 18 this cuts 365 pixels to 360, dropping the five earliest colours, while 40
    // colours gain 320 default pixels above them.
    out.resize(size, qx::Color32{});
    return out;
}

std::shared_ptr<qx::Sprite> SkinText::Painted(const std::shared_ptr<qx::Sprite>& current, std::string_view plain) {
    const bool hasTexture = current && current->texture;
    const int w = hasTexture ? current->texture->width() : kWidth;
    const int h = hasTexture ? current->texture->height() : kHeight;
    std::vector<qx::Color32> pixels = Pixels(plain, w, h);
    if (pixels.empty()) return nullptr;
    Note("Skin colors length 3: ", pixels.size());
    auto texture = qx::Texture2D::Create(w, h);
    texture->filterMode = qx::FilterMode::Point;
    texture->SetPixels32(pixels);
    texture->Apply();
    // The old rectangle and pixels per unit carry over, so the new sprite keeps its size in the
    // scene; without a sprite the whole texture is used at kRow pixels per unit.
    const qx::Rect rect = current ? current->rect : qx::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    const float ppu = current ? current->pixelsPerUnit : static_cast<float>(kRow);
    Note("Skin colors length  4: ", pixels.size());
    return qx::Sprite::Create(texture, rect, {0.5f, 0.5f}, ppu);
}

bool SkinText::Paint(qx::SpriteRenderer& sr, std::string_view plain) {
    std::shared_ptr<qx::Sprite> painted = Painted(sr.sprite, plain);
    if (!painted) return false;
    sr.sprite = std::move(painted);
    return true;
}

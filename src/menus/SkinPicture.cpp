/*
 * Edits the skin's cells, turns them into text and back, and decides what a press, a drag or a
 * hold means. Cells are stored from the bottom row up while the text runs from the top row down,
 * so PixelsToString and LoadSkin must flip rows by the same formula. SkinBrush receives the button
 * state frame by frame and writes into the picture it refers to, which must outlive it.
 */
#include "menus/SkinPicture.h"

#include <cmath>

#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

qx::Color32 SkinPicture::GetPixel(int x, int y) const {
    return Inside(x, y) ? pixels[static_cast<std::size_t>(x + SkinWidth * y)] : emptyColor;
}

namespace {
void Outside(int x, int y) {
    qx::Log::Warning(std::string("Skin cell outside the picture left alone: ")
                         .append(std::to_string(x))
                         .append(", ")
                         .append(std::to_string(y)));
}
} // namespace

void SkinPicture::SetPixel(int x, int y, qx::Color32 c) {
    if (!Inside(x, y)) return Outside(x, y);
    pixels[static_cast<std::size_t>(x + SkinWidth * y)] = c;
}

void SkinPicture::ClearSkin() {
    pixels.assign(kCells, emptyColor);
}

void SkinPicture::Open(int slot) {
    ClearSkin();
    const std::string key = SlotKey(slot);
    if (qx::PlayerPrefs::HasKey(key)) LoadSkin(qx::PlayerPrefs::GetString(key));
}

void SkinPicture::Save(int slot) const {
    qx::PlayerPrefs::SetString(SlotKey(slot), PixelsToString());
}

std::string SkinPicture::PixelsToString() const {
    std::string text;
    // Eight digits and a semicolon per cell, 3240 characters in all.
    text.reserve(kCells * 9);
    for (int k = 0; k < kCells; ++k) {
        // Item 0 is cell (0, 17), the top-left one; item 25 is cell (5, 16), stored at entry 325.
        text += MyFunc::ToString(GetPixel(k % SkinWidth, SkinHeight - 1 - k / SkinWidth).ToColor());
        text += ';';
    }
    return text;
}

bool SkinPicture::LoadSkin(std::string_view colorListStr) {
    // Items are collected apart and replace the picture only when all have been read, so a bad
    // item halfway changes nothing.
    std::vector<qx::Color32> read(kCells);
    for (int k = 0; k < kCells; ++k) {
        const std::size_t end = colorListStr.find(';');
        const auto c = end == std::string_view::npos
                           ? std::nullopt
                           : HeroSkinAndBodyColor::ReadColor(colorListStr.substr(0, end));
        if (!c) {
            qx::Log::Warning(std::string("Skin not loaded: item ")
                                 .append(std::to_string(k))
                                 .append(" is missing or no colour"));
            return false;
        }
        read[static_cast<std::size_t>(k % SkinWidth + SkinWidth * (SkinHeight - 1 - k / SkinWidth))] =
            qx::Color32::From(*c);
        // Drops the item and its semicolon. The last item needs its semicolon too, as an item
        // without one counts as missing; text after it is ignored.
        colorListStr.remove_prefix(end + 1);
    }
    pixels = std::move(read);
    return true;
}

std::string SkinPicture::ExportText() const {
    return std::string(SkinText::kPrefix) + MyFileManager::Compress(PixelsToString());
}

bool SkinPicture::ImportText(std::string_view clipboard) {
    const std::optional<std::string> plain = SkinText::Inflate(clipboard);
    return plain && LoadSkin(*plain);
}

void SkinPicture::Fill(int x, int y, qx::Color32 color) {
    if (!Inside(x, y)) return Outside(x, y);
    const qx::Color32 target = GetPixel(x, y);
    // Without this return, recoloured cells would still match the target and the queue would never
    // end.
    if (target == color) return;
    // The start cell is not recoloured here: the three by three scan around it includes the cell
    // itself.
    std::vector<int> queue{x + SkinWidth * y};
    // The queue grows while it is walked; a cell joins it only once, as it is recoloured.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Undoes x + 20·y: entry 47 is column 7, row 2.
        const int cx = queue[i] % SkinWidth, cy = queue[i] / SkinWidth;
        for (int ny = cy - 1; ny <= cy + 1; ++ny)
            for (int nx = cx - 1; nx <= cx + 1; ++nx)
                if (Inside(nx, ny) && GetPixel(nx, ny) == target) {
                    SetPixel(nx, ny, color);
                    queue.push_back(nx + SkinWidth * ny);
                }
    }
}

void SkinBrush::SetTool(int tool) {
    if (tool < Pencil || tool > Eyedropper) return;
    // The old tool's stroke ends as a release would end it; no tool acts on release.
    if (tool != current) drawing = false;
    current = static_cast<Tool>(tool);
}

void SkinBrush::Frame(bool pressed, bool held, bool released, bool inside, SkinCell cell) {
    // A stroke starts only with a press inside, so dragging in with the button already down paints
    // nothing. The press frame goes on to Act below, so a single click paints at once.
    if (!drawing) {
        if (pressed && inside) {
            drawing = true;
            OnPress(cell);
        }
        if (!drawing) return;
    }
    // Leaving the area with the button held matches neither branch, so the stroke waits and
    // resumes when the pointer returns; a release outside ends it.
    if (held && inside)
        Act(cell);
    else if (released)
        drawing = false;
}

void SkinBrush::OnPress(SkinCell cell) {
    // Fill and eyedropper work once per press, while the pencil and eraser work in Act on each
    // held frame.
    if (current == FillTool) picture.Fill(cell.x, cell.y, selectedColor);
    if (current == Eyedropper && onPick) onPick(picture.GetPixel(cell.x, cell.y));
}

void SkinBrush::Act(SkinCell cell) {
    if (current == Pencil) picture.SetPixel(cell.x, cell.y, selectedColor);
    if (current == Eraser) picture.SetPixel(cell.x, cell.y, SkinPicture::emptyColor);
}

SkinCell SkinBrush::ScreenPosToPixel(qx::Vector2 local, qx::Vector2 size) {
    if (size.x <= 0 || size.y <= 0) return {-1, -1};
    auto cell = [](float pos, float extent, int cells) {
        // With a width of 200, position 35 gives 13.5 and so column 13. Rounding down rather than
        // towards zero keeps a point just left of the area at -1 instead of column 0.
        const int c = static_cast<int>(std::floor((pos + extent / 2) / extent * static_cast<float>(cells)));
        // The far edge belongs to the last cell rather than to none.
        return c == cells ? cells - 1 : c;
    };
    return {cell(local.x, size.x, SkinPicture::SkinWidth), cell(local.y, size.y, SkinPicture::SkinHeight)};
}

SkinSlotHold::Action SkinSlotHold::Down(bool filled, float now) {
    // Only a filled slot arms the hold: pressed at 10.0 s, it is due at 10.4 s.
    pending = filled;
    due = now + kHold;
    return filled ? Action::None : Action::Edit;
}

SkinSlotHold::Action SkinSlotHold::Update(float now) {
    if (!pending || now < due) return Action::None;
    // Disarmed first, so one press reports Edit once however long it lasts.
    pending = false;
    return Action::Edit;
}

SkinSlotHold::Action SkinSlotHold::Up(bool filled) {
    pending = false;
    return filled ? Action::Choose : Action::None;
}

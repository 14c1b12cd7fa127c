/*
 * Tests the skin editor without a screen: a 20 by 18 picture, the brush that paints on it, the
 * text forms it is saved and shared in, and the timing of a press on a skin slot. A brush works on
 * the picture it was built with and is fed one frame of pointer state at a time, so a stroke is a
 * sequence of Frame calls from press to release. Cell y counts up from the bottom, while the text
 * forms begin with the top row. Input that cannot be used leaves a picture as it was, except that
 * opening a slot clears it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/MyFileManager.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/SkinPicture.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDataFolder.h"

namespace {
constexpr qx::Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

int Count(const SkinPicture& p, qx::Color32 c) {
    int n = 0;
    for (const auto& px : p.pixels)
        n += px == c;
    return n;
}

// One frame of the button held on a cell inside the area; `down` marks the frame it went down.
void Hold(SkinBrush& b, SkinCell cell, bool down = false) {
    // The flags are, in order: went down in this frame, held, released in this frame, and pointer
    // inside the area.
    b.Frame(down, true, false, true, cell);
}
} // namespace

// A stroke begins with a press inside the area and ends with a release or a change of tool. In
// between, each frame paints just the cell under the pointer, without joining it to the one
// before.
TEST(SkinEditorTest, PencilAndEraserPaintTheCellsThePointerPasses) {
    SkinPicture pic;
    SkinBrush brush(pic);
    brush.selectedColor = kRed;
    Hold(brush, {2, 3}, true);
    EXPECT_EQ(pic.GetPixel(2, 3), kRed) << "painted in the frame of the press";
    Hold(brush, {5, 3});
    EXPECT_EQ(pic.GetPixel(5, 3), kRed);
    EXPECT_EQ(pic.GetPixel(4, 3), kClear) << "cells between two frames stay as they were";
    brush.Frame(false, true, false, false, {9, 9}); // held outside: nothing, the stroke goes on
    EXPECT_EQ(pic.GetPixel(9, 9), kClear);
    EXPECT_TRUE(brush.IsDrawing());
    Hold(brush, {6, 3});
    EXPECT_EQ(pic.GetPixel(6, 3), kRed);
    brush.Frame(false, false, true, true, {6, 3});
    EXPECT_FALSE(brush.IsDrawing());
    brush.Frame(false, true, false, true, {7, 3}); // held without a press inside: no stroke
    EXPECT_EQ(pic.GetPixel(7, 3), kClear);
    brush.Frame(true, true, false, false, {8, 3}); // pressed outside
    EXPECT_FALSE(brush.IsDrawing());

    brush.SetTool(SkinBrush::Eraser);
    Hold(brush, {2, 3}, true);
    EXPECT_EQ(pic.GetPixel(2, 3), kClear);
    // An item is eight hex digits and a semicolon, 9 characters. Row 3 lies 17 - 3 = 14 rows below
    // the top one, so cell (2, 3) is item 2 + 20 * 14 = 282 and starts at character 2538.
    EXPECT_EQ(pic.PixelsToString().substr(9 * (2 + 20 * (17 - 3)), 9), "00000000;") << "erased, not white";
    brush.SetTool(SkinBrush::Pencil);
    EXPECT_FALSE(brush.IsDrawing()) << "a tool switch ends the stroke";
    // The button is still held, but after the tool switch a new press is needed before anything is
    // painted.
    Hold(brush, {1, 1});
    EXPECT_EQ(pic.GetPixel(1, 1), kClear);
}

TEST(SkinEditorTest, FillSpreadsOverEightNeighboursOfTheSameColour) {
    SkinPicture pic;
    SkinBrush brush(pic);
    brush.SetTool(SkinBrush::FillTool);
    brush.selectedColor = kRed;
    Hold(brush, {0, 0}, true);
    EXPECT_EQ(Count(pic, kRed), SkinPicture::kCells) << "an empty picture fills whole";

    // Five blue cells on a diagonal touch only at their corners; one more stands apart.
    pic.ClearSkin();
    for (int i = 0; i < 5; ++i)
        pic.SetPixel(3 + i, 3 + i, kBlue);
    pic.SetPixel(10, 1, kBlue); // apart
    const std::vector<qx::Color32> before = pic.pixels;
    brush.selectedColor = kBlue;
    // Ends the stroke left open by the first fill, so that the next call is a fresh press.
    brush.Frame(false, false, true, true, {3, 3});
    Hold(brush, {3, 3}, true);
    EXPECT_EQ(pic.pixels, before) << "filling with the cell's own colour changes nothing";
    brush.Frame(false, false, true, true, {3, 3});
    brush.selectedColor = kRed;
    // The fill starts in the middle of the diagonal and has to spread both ways through the
    // corners.
    Hold(brush, {5, 5}, true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pic.GetPixel(3 + i, 3 + i), kRed) << i;
    EXPECT_EQ(pic.GetPixel(10, 1), kBlue);
    // Exactly five red cells means that no clear neighbour was taken along.
    EXPECT_EQ(Count(pic, kRed), 5);
}

TEST(SkinEditorTest, EyedropperHandsTheCellColourToThePicker) {
    SkinPicture pic;
    pic.SetPixel(19, 17, kBlue);
    SkinBrush brush(pic);
    brush.SetTool(SkinBrush::Eyedropper);
    // Starts as a colour that is not in the picture, so the check below fails if onPick is never
    // called.
    qx::Color32 picked = kRed;
    brush.onPick = [&](qx::Color32 c) { picked = c; };
    Hold(brush, {19, 17}, true);
    EXPECT_EQ(picked, kBlue);
    EXPECT_EQ(Count(pic, kBlue), 1) << "the picture is not touched";
}

TEST(SkinEditorTest, TextsPutTheTopRowFirstAndRoundTripThroughTheClipboard) {
    SkinPicture pic;
    pic.SetPixel(0, 17, kRed);  // top-left
    pic.SetPixel(19, 0, kBlue); // bottom-right
    const std::string text = pic.PixelsToString();
    // 20 * 18 = 360 cells at 9 characters each.
    ASSERT_EQ(text.size(), 3240u);
    EXPECT_EQ(text.substr(0, 9), "FF0000FF;");
    EXPECT_EQ(text.substr(3240 - 9), "0000FFFF;");

    // The clipboard form is the tag "qxSkin1" followed by the compressed pixel text; the plain
    // text without the tag is refused further down.
    const std::string clip = pic.ExportText();
    EXPECT_TRUE(clip.starts_with("qxSkin1"));
    SkinPicture fresh;
    ASSERT_TRUE(fresh.ImportText(clip));
    EXPECT_EQ(fresh.pixels, pic.pixels);

    SkinPicture other;
    // The red cell is a marker: an import that cleared the picture before it failed would lose it.
    other.SetPixel(4, 4, kRed);
    const std::vector<qx::Color32> kept = other.pixels;
    // One item short of the 360 that a full picture needs.
    const std::string shortSkin = text.substr(0, 9 * 359);
    // In turn: a lone item, the full text without tag or compression, a tag with a body that does
    // not unpack to a skin, a packed skin one item short, and a packed skin with a bad first item.
    // A right tag alone is therefore not enough.
    for (const std::string& bad : {std::string("FF0000FF;"), text, std::string("qxSkin1!!!"),
                                   "qxSkin1" + MyFileManager::Compress(shortSkin),
                                   "qxSkin1" + MyFileManager::Compress("nonsense;" + text)}) {
        EXPECT_FALSE(other.ImportText(bad)) << bad.substr(0, 20);
        EXPECT_EQ(other.pixels, kept);
    }
    // LoadSkin takes the plain pixel text, with no tag and no compression.
    EXPECT_TRUE(other.LoadSkin(text + "00FF00FF;")) << "items past 360 are ignored";
    EXPECT_EQ(other.pixels, pic.pixels);
}

TEST(SkinEditorTest, PointerPositionsMapToCellsFromTheBottomLeft) {
    // A cell is 200 / 20 = 10 wide and 180 / 18 = 10 high, and local positions count from the
    // centre. So (-95, 85) becomes (0.5, 17.5), which is cell (0, 17).
    const qx::Vector2 size{200, 180};
    const struct {
        qx::Vector2 local;
        SkinCell cell;
    } cases[] = {
        {{-100, -90}, {0, 0}}, {{0, 0}, {10, 9}},    {{99.9f, 89.9f}, {19, 17}},
        {{100, 90}, {19, 17}}, {{-95, 85}, {0, 17}}, {{-101, 0}, {-1, 9}},
    };
    // The far corner (100, 90) would be cell (20, 18) and is pulled back to (19, 17). Left of the
    // area, -101 gives -0.1, which must round down to -1; cutting it to 0 would take it for the
    // first column.
    for (const auto& c : cases)
        EXPECT_EQ(SkinBrush::ScreenPosToPixel(c.local, size), c.cell) << c.local.x << "," << c.local.y;
}

TEST(SkinEditorTest, HoldingAFilledSlotOpensTheEditorAfterFourTenths) {
    using A = SkinSlotHold::Action;
    SkinSlotHold hold;
    EXPECT_EQ(hold.Down(false, 1.0f), A::Edit) << "an empty slot opens at once";
    EXPECT_EQ(hold.Update(2.0f), A::None);
    EXPECT_EQ(hold.Up(false), A::None);

    // Down gets whether the slot is filled and the time of the press. The hold fires between 1.39
    // and 1.41, about 0.4 after the press at 1.0.
    EXPECT_EQ(hold.Down(true, 1.0f), A::None);
    EXPECT_EQ(hold.Update(1.39f), A::None);
    EXPECT_EQ(hold.Up(true), A::Choose) << "a short tap chooses";
    EXPECT_EQ(hold.Update(5.0f), A::None) << "the release cancels the hold";

    EXPECT_EQ(hold.Down(true, 1.0f), A::None);
    EXPECT_EQ(hold.Update(1.41f), A::Edit);
    // The hold is spent once it has fired, so later updates of the same press stay quiet.
    EXPECT_EQ(hold.Update(1.5f), A::None) << "once";
    EXPECT_EQ(hold.Up(true), A::Choose) << "the release after a hold still chooses";
}

TEST(SkinEditorTest, SlotsStoreTheirPictureWithoutChangingTheWornSkin) {
    TempDataFolder data;
    qx::PlayerPrefs::SetString("nowSkin", "skin1");
    SkinPicture pic;
    pic.SetPixel(0, 17, kRed);
    pic.Save(2);
    EXPECT_EQ(qx::PlayerPrefs::GetString("nowSkin"), "skin1");
    EXPECT_EQ(HeroSkinAndBodyColor::GetNowSkin(), "") << "slot 1 is still empty";
    // nowSkin holds the name of the slot key, not the pixels. Pointing it at "skin2" is enough to
    // wear what Save(2) stored.
    qx::PlayerPrefs::SetString("nowSkin", "skin2");
    EXPECT_EQ(HeroSkinAndBodyColor::GetNowSkin(), pic.PixelsToString());

    SkinPicture editor;
    // The blue cell would show up if Open laid the stored skin over the old picture instead of
    // replacing it.
    editor.SetPixel(5, 5, kBlue);
    editor.Open(2);
    EXPECT_EQ(editor.pixels, pic.pixels) << "the stored skin, nothing left of the last picture";
    editor.Open(7);
    EXPECT_EQ(Count(editor, kClear), SkinPicture::kCells) << "an empty slot starts clear";
    qx::PlayerPrefs::SetString("skin3", "FF0000FF;");
    // Painted again because the picture is clear after slot 7; without it, an Open that did
    // nothing would pass too.
    editor.SetPixel(5, 5, kBlue);
    editor.Open(3);
    EXPECT_EQ(Count(editor, kClear), SkinPicture::kCells) << "a damaged slot starts clear";
}

TEST(SkinEditorTest, CellsPastTheEdgesAreLeftAloneWithOneLogLine) {
    SkinPicture pic;
    pic.SetPixel(0, 0, kRed);
    const std::vector<qx::Color32> before = pic.pixels;
    struct Case {
        int x, y;
    } cells[] = {{20, 5}, {4, 18}, {20, 18}, {-1, 0}};
    // Valid cells run from 0 to 19 across and 0 to 17 up. The cases go one past the right edge,
    // the top, both at once, and the left edge.
    for (const Case& c : cells) {
        // A new capture for each cell keeps the count at two: one line from SetPixel and one from
        // Fill.
        qx::LogCapture log;
        pic.SetPixel(c.x, c.y, kBlue);
        pic.Fill(c.x, c.y, kBlue);
        EXPECT_EQ(pic.pixels, before) << c.x << "," << c.y;
        EXPECT_EQ(log.Lines().size(), 2u) << "one line each";
    }
}

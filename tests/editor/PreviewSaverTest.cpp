// The floor preview: 800 cells around the first checkpoint.
#include "EditorFixture.h"

#include "foundation/MyFunc.h"
#include "editor/PreviewSaver.h"
#include "platform/PlayerPrefs.h"

namespace {

// Cell (c, r) of a preview text, bottom row first.
std::string Cell(const std::string& preview, int c, int r) {
    // Rows are stored one after another from the bottom: with 40 columns, cell (39, 19) is piece
    // 19 * 40 + 39 = 799, the last. An index past the end throws from at().
    const std::vector<std::string> cells = MyFunc::Separator(preview, ';');
    return cells.at(static_cast<size_t>(r * PreviewSaver::COLUMNS + c));
}

// The text ends in a semicolon and still counts 800, so the closing mark adds no empty piece.
size_t CellCount(const std::string& preview) {
    return MyFunc::Separator(preview, ';').size();
}

// The checkpoint's place is cut toward zero, so -3.9 gives -3 and not -4. The corner lies 20
// columns left and 10 rows below. The second checkpoint, at (0, 0), does not move the view and
// falls on cell (8, 13); the block at x -9 is one column outside it.
TEST_F(EditorTest, ThePreviewIsTheGridAroundTheFirstCheckpoint) {
    // Checkpoint at (12.7, -3.9): centre (12, -3), bottom-left cell (-8, -13), top-right (31, 6).
    WriteMap("scan",
             Lines({kHeader, "2;1;12.7;-3.9;1;1;;", "2;2;0;0;1;1;;", "0;3;-8;-13;1;1;;", "12;4;31;6;1;1;;",
                    "0;5;-9;-13;1;1;;", "37;6;14;-3;1;1;;¶;1;0;§;§;¶;", "0;7;20;0;3;1;;"}));
    Open("scan");
    PreviewSaver& preview = *PreviewSaver::instance;
    preview.Save();
    const std::string& text = preview.str;
    ASSERT_EQ(CellCount(text), 800u);
    EXPECT_EQ(text.back(), ';');
    EXPECT_EQ(Cell(text, 0, 0), "0");
    EXPECT_EQ(Cell(text, 39, 19), "12");
    EXPECT_EQ(Cell(text, 1, 0), "✉");
    EXPECT_EQ(Cell(text, 8, 13), "✉");  // a checkpoint is never drawn
    EXPECT_EQ(Cell(text, 22, 10), "✉"); // nor a logic block
    // A block three wide at (20, 0) covers the cells x 19 to 21 of the row y 0.
    EXPECT_EQ(Cell(text, 26, 13), "✉");
    EXPECT_EQ(Cell(text, 27, 13), "0");
    EXPECT_EQ(Cell(text, 28, 13), "0");
    EXPECT_EQ(Cell(text, 29, 13), "0");
    EXPECT_EQ(Cell(text, 30, 13), "✉");
    EXPECT_EQ(PreviewSaver::GetPreview(0), text);
}

// Around the origin the bottom-left cell is (-20, -10), which is where the block stands.
TEST_F(EditorTest, APreviewWithoutCheckpointsIsAroundTheOriginAndReplacedBySaves) {
    WriteMap("plain", Lines({kHeader, "0;1;-20;-10;1;1;;"}));
    Open("plain");
    PreviewSaver& preview = *PreviewSaver::instance;
    preview.Save();
    EXPECT_EQ(Cell(preview.str, 0, 0), "0");
    const std::string first = PreviewSaver::GetPreview(0);
    // One step to the right moves the block from cell 0 to cell 1. The stored text follows only
    // with the next Save, and the earlier one was copied for the comparison.
    ConstructionScr::instance->cosList.front()->SetPosition({-19, -10, 0});
    preview.Save();
    EXPECT_EQ(CellCount(PreviewSaver::GetPreview(0)), 800u);
    EXPECT_NE(PreviewSaver::GetPreview(0), first);
    EXPECT_EQ(Cell(PreviewSaver::GetPreview(0), 1, 0), "0");
}

// Ids of 0 and below share one key, so the row for -3 overwrites the text of the row for 0. Each
// text is read back before the next row writes.
TEST_F(EditorTest, PreviewsAreKeptUnderTheFloorId) {
    const std::vector<std::pair<int, std::string>> keys = {
        {57, "myFloorNewPreview57"}, {0, "myFloorNewPreview-1"}, {-3, "myFloorNewPreview-1"}};
    for (const auto& [id, key] : keys) {
        SCOPED_TRACE(key);
        const std::string text = std::string("p").append(std::to_string(id));
        PreviewSaver::SetPreview(id, text);
        EXPECT_EQ(qx::PlayerPrefs::GetString(key), text);
        EXPECT_EQ(PreviewSaver::GetPreview(id), text);
    }
    EXPECT_EQ(PreviewSaver::GetPreview(58), "");
}

} // namespace

// Hero figures with their pixel skins, and the recolourer that dresses the local hero in a figure's
// look.
#include <string>
#include <vector>

#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HookScr.h"
#include "gameplay/ReviveAnim.h"
#include "gameplay/SkinText.h"
#include "logic/Dummy.h"
#include "logic/LogicFixture.h"
#include "logic/PlayerRecolorer.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace {
// Pixel i of a skin text: its row in the red channel, its column in the green one.
qx::Color32 Cell(int i) {
    return {static_cast<uint8_t>(i / SkinText::kRow), static_cast<uint8_t>(i % SkinText::kRow), 7, 255};
}

// A plain pixel list of n colours, each telling where it stands in the text.
std::string PlainSkin(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out.append(MyFunc::ToString(Cell(i).ToColor())).append(";");
    return out;
}

std::string Packed(const std::string& plain) {
    return std::string(SkinText::kPrefix).append(MyFileManager::Compress(plain));
}

// Pixel (x, y) of a picture given bottom row first.
qx::Color32 At(const std::vector<qx::Color32>& px, int x, int y) {
    return px.at(static_cast<size_t>(y * SkinText::kWidth + x));
}

constexpr int W = SkinText::kWidth, H = SkinText::kHeight;
} // namespace

TEST(SkinTextTest, TheTextsRowsAreTurnedUpsideDownAndAnyLengthFillsThePictureExactly) {
    struct Case {
        int colours;
        int topLeft, bottomLeft; // the text's colour shown there, -1 for a clear pixel
    } cases[] = {
        {360, 0, 340},  // the first row at the top
        {370, 10, 350}, // a longer text: only its end shows
        {40, -1, 20},   // a short one: its last row at the bottom, clear above its first
    };
    for (const Case& c : cases) {
        std::vector<qx::Color32> px = SkinText::Pixels(PlainSkin(c.colours), W, H);
        ASSERT_EQ(px.size(), static_cast<size_t>(W * H)) << c.colours;
        auto expect = [](int i) { return i < 0 ? qx::Color32{} : Cell(i); };
        EXPECT_EQ(At(px, 0, H - 1), expect(c.topLeft)) << c.colours;
        EXPECT_EQ(At(px, 0, 0), expect(c.bottomLeft)) << c.colours;
        // Each row keeps its left-to-right order.
        EXPECT_EQ(At(px, W - 1, 0), expect(c.bottomLeft + W - 1)) << c.colours;
    }
    EXPECT_EQ(At(SkinText::Pixels(PlainSkin(40), W, H), 5, 1), Cell(5));
    // The unfinished piece after the last ";" is no colour; a text without any gives no picture.
    std::string unfinished = PlainSkin(360) + "FF0000FF";
    EXPECT_EQ(At(SkinText::Pixels(unfinished, W, H), 0, H - 1), Cell(0));
    EXPECT_TRUE(SkinText::Pixels("FF0000FF", W, H).empty());
    EXPECT_TRUE(SkinText::Pixels("", W, H).empty());
}

TEST(SkinTextTest, OnlyPrefixedTextsInflateAndOnlyWithinTheirBound) {
    qx::LogCapture log;
    const std::string plain = PlainSkin(360);
    EXPECT_EQ(SkinText::Inflate(Packed(plain)), plain);
    for (const std::string& text : {std::string("SELF"), std::string("skin0"), MyFileManager::Compress(plain)})
        EXPECT_EQ(SkinText::Inflate(text), std::nullopt) << text;
    EXPECT_FALSE(log.Contains("refused"));

    // A few kilobytes that would inflate to a megabyte are refused, as is garbage.
    const std::string bomb = Packed(std::string(1 << 20, 'A'));
    ASSERT_LT(bomb.size(), 8192u);
    for (const std::string& text : {bomb, std::string(SkinText::kPrefix).append("%%not base64%%")}) {
        log.Clear();
        EXPECT_EQ(SkinText::Inflate(text), std::nullopt);
        EXPECT_TRUE(log.Contains("Skin refused")) << text.substr(0, 20);
    }
}

TEST(SkinTextTest, APaintedSkinIsANewPointFilteredPictureCutLikeTheOldSprite) {
    auto old = qx::Sprite::Create(qx::Texture2D::Create(W, H), {0, 0, W, H}, {0, 0}, 20);
    qx::Engine engine;
    auto* sr = engine.CreateGameObject("skin")->AddComponent<qx::SpriteRenderer>();
    sr->sprite = old;
    ASSERT_TRUE(SkinText::Paint(*sr, PlainSkin(360)));
    ASSERT_NE(sr->sprite, old);
    EXPECT_EQ(sr->sprite->rect, old->rect);
    EXPECT_EQ(sr->sprite->pivot, (qx::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sr->sprite->pixelsPerUnit, 20.f);
    EXPECT_EQ(sr->sprite->texture->filterMode, qx::FilterMode::Point);
    EXPECT_EQ(sr->sprite->texture->GetPixel32(3, H - 1), Cell(3));
    auto painted = sr->sprite;
    EXPECT_FALSE(SkinText::Paint(*sr, "nothing here"));
    EXPECT_EQ(sr->sprite, painted);
}

namespace {
class FigureTest : public LogicTest {
protected:
    // A figure record: primary, secondary, flip, skin; then its expressions.
    static std::string Figure(const std::string& skin, const std::string& flip = "1", const std::string& exprs = "") {
        std::string r = "67;60;30;30;1;1;;¶;FF0000FF;0000FFFF;" + flip + ";" + skin + ";¶;";
        if (!exprs.empty()) r += "×;" + exprs + "×;";
        return r;
    }
    Dummy* Fig() { return Block<Dummy>("60"); }
};
} // namespace

TEST_F(FigureTest, AFigureShowsItsColoursFacingAndDecodedSkin) {
    const std::string plain = PlainSkin(360);
    Logic({Figure(Packed(plain))});
    Dummy* fig = Fig();
    ASSERT_TRUE(fig && fig->headS && fig->legsS && fig->skinS);
    EXPECT_EQ(fig->headS->color, qx::Color(1, 0, 0, 1));
    EXPECT_EQ(fig->legsS->color, qx::Color(0, 0, 1, 1));
    for (auto* sr : {fig->headS.get(), fig->legsS.get(), fig->skinS.get()})
        EXPECT_TRUE(sr->flipX);
    const qx::Texture2D& tex = *fig->skinS->sprite->texture;
    EXPECT_EQ(tex.width(), W);
    EXPECT_EQ(tex.GetPixel32(0, H - 1), Cell(0));
    EXPECT_EQ(tex.GetPixel32(19, 0), Cell(359));
    EXPECT_EQ(fig->GetParameters(), (std::vector<std::string>{"FF0000FF", "0000FFFF", "1", plain}));
}

TEST_F(FigureTest, TheOwnSkinComesFromThePreferencesAndOtherTextsLeaveTheTemplatesSkin) {
    struct Case {
        std::string skin, stored; // stored: the player's current skin, none when empty
        bool painted;
    } cases[] = {
        {"SELF", PlainSkin(360), true},
        {"SELF", "", false},
        {"skin0", PlainSkin(360), false},
        {Packed(""), "", false}, // decodes to nothing
    };
    for (const Case& c : cases) {
        qx::PlayerPrefs::DeleteAll();
        qx::PlayerPrefs::SetString("nowSkin", "skin3");
        if (!c.stored.empty()) qx::PlayerPrefs::SetString("skin3", c.stored);
        Logic({Figure(c.skin, "0")});
        Dummy* fig = Fig();
        ASSERT_TRUE(fig && fig->skinS);
        const auto& sprite = fig->skinS->sprite;
        EXPECT_EQ(sprite != qx::Sprites::Get("hero_skin"), c.painted) << c.skin;
        EXPECT_EQ(fig->skin, c.painted ? c.stored : c.skin) << c.skin;
        EXPECT_FALSE(fig->skinS->flipX);
    }
}

TEST_F(FigureTest, ExpressionsSetTheColoursAndTheFacingAfterTheDrawing) {
    qx::PlayerPrefs::SetString("body", "00FF00FF");
    // Slot 0 the player's own body colour, slot 1 a number 0xAARRGGBB (opaque blue), slot 2 unflipped.
    Logic({Figure("none", "1", "PRIMARY;4278190335;0;")});
    Dummy* fig = Fig();
    ASSERT_TRUE(fig);
    EXPECT_EQ(fig->primaryColor, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(fig->headS->color, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(fig->legsS->color, qx::Color(0, 0, 1, 1));
    EXPECT_FALSE(fig->headS->flipX);
    EXPECT_FALSE(fig->skinS->flipX);
}

namespace {
class RecolorTest : public FigureTest {
protected:
    // A recolourer of the figure with that id; switched off at the start when `on` is not set.
    static std::string Recolorer(const std::string& figure, bool on = true) {
        return std::string("95;61;30;30;1;1;;").append(on ? "" : "0;0;").append("¶;").append(figure).append(";¶;");
    }
    HeroSkinBodyInGame& Look() { return *Hero().heroSkinBodyInGame; }
};
} // namespace

TEST_F(RecolorTest, FiringGivesTheLocalHeroTheFiguresColoursSkinHookAndEffects) {
    Logic({Figure(Packed(PlainSkin(360))), Recolorer("60")});
    auto* block = Block<PlayerRecolorer>("61");
    ASSERT_TRUE(block);
    EXPECT_FALSE(block->GetComponent<qx::SpriteRenderer>()->enabled());
    EXPECT_EQ(block->selfId, 61);
    ASSERT_FALSE(Look().skinObjects.empty());
    EXPECT_FALSE(Look().skinObjects.front()->activeSelf());
    block->DoIt();
    EXPECT_EQ(Look().bodyColor, qx::Color(1, 0, 0, 1));
    EXPECT_EQ(Look().pantsColor, qx::Color(0, 0, 1, 1));
    EXPECT_TRUE(Look().skinObjects.front()->activeSelf());
    EXPECT_EQ(Look().skinSprites.front()->sprite->texture->GetPixel32(0, H - 1), Cell(0));
    EXPECT_EQ(Hero().hms->hook->hookSr->color, qx::Color(0, 0, 1, 1));
    const qx::GameObject& revivedBody = *Hero().heroEffects->reviveAnim->body;
    EXPECT_EQ(revivedBody.GetComponentsInChildren<qx::SpriteRenderer>(true).front()->color, qx::Color(1, 0, 0, 1));
    // The stored look is not the figure's.
    EXPECT_EQ(qx::PlayerPrefs::GetString("body"), "");
}

TEST_F(RecolorTest, WithoutItsFigureOrSwitchedOffItDoesNothingAndAShortSkinTakesTheSkinOff) {
    struct Case {
        std::string record;
    } idle[] = {{Recolorer("-1")}, {Recolorer("77")}, {Recolorer("60", false)}};
    for (const Case& c : idle) {
        Logic({Figure("none"), c.record});
        const qx::Color before = Look().bodyColor;
        Block<PlayerRecolorer>("61")->DoIt();
        EXPECT_EQ(Look().bodyColor, before) << c.record;
    }
    Logic({Figure(Packed(PlainSkin(360))), Recolorer("60")});
    auto* block = Block<PlayerRecolorer>("61");
    // Ten characters or fewer, or a longer text without a colour (a skin that never decoded).
    for (const std::string& off : {std::string("0000FF;"), Packed(PlainSkin(360)).substr(0, 40)}) {
        block->DoIt();
        ASSERT_TRUE(Look().skinObjects.front()->activeSelf());
        block->Act(block->selfId, &Hero(), qx::Color::white(), qx::Color::black(), off);
        EXPECT_FALSE(Look().skinObjects.front()->activeSelf()) << off;
    }
    block->Act(block->selfId + 1, &Hero(), qx::Color(0, 1, 0, 1), qx::Color::black(), "");
    EXPECT_EQ(Look().bodyColor, qx::Color::white()); // another block's id: not this one's act
}

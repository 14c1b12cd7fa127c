// Signs in a played level: expressions and escapes in a map's text, the show types, the end event
// and the automatic advance.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/LevelFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "world/LetterScr.h"

namespace {
// Every test starts from a level with the hero at 0 and the map's own sign, object 10, at x = 5.
// Tests that need other lines or modes add a second sign at x = 10 through Sign. Walking the hero
// to a sign and back drives the box, and told keeps the indices its event sends.
class SignsTest : public LevelTest {
protected:
    SignsTest() {
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "17;10;5;0;1;1;;¶;Sum {2+3} and \\{2+3} <b>bold</b>;¶;"});
    }
    Dialog& Box() { return *GameUIScr::instance->GetDialog(); }
    bool Showing() { return Box().isShow(); }
    // A box without a text component reads as an empty string, so a comparison fails instead of
    // dereferencing null.
    std::string Shown() { return Box().text ? Box().text->text : std::string(); }
    // A sign of our own at x = 10 with the given lines.
    LetterScr* Sign(std::vector<std::string> lines, HowToShow type) {
        qx::GameObject* go = engine.CreateGameObject("sign");
        go->transform()->SetPosition({10, 0, 0});
        go->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        auto* s = go->AddComponent<LetterScr>();
        s->text = std::move(lines);
        s->showType = type;
        // Attached before the frame below runs, so told also receives whatever the sign raises
        // during that frame.
        s->showDialogEvent.AddListener([this](int i) { told.push_back(i); });
        engine.RunFrames(1);
        return s;
    }
    // One entry and one exit, leaving the hero at 0, so a following MoveHero(10, 0) counts as a
    // new approach.
    void Visit() {
        MoveHero(10, 0);
        MoveHero(0, 0);
    }
    // Indices in the order they arrived, from every sign made by Sign; a test that looks at one
    // visit clears it first.
    std::vector<int> told;
};
} // namespace

TEST_F(SignsTest, AMapSignEvaluatesBracesKeepsEscapedOnesAndShowsMarkupAsText) {
    auto* sign = Obj("10")->GetComponent<LetterScr>();
    // The doubled backslash in the literal is one character of map text. The first braces are
    // worked out, 2+3 giving 5, while the escaped pair loses its backslash and stays as written.
    EXPECT_EQ(sign->text, std::vector<std::string>{"Sum 5 and {2+3} <b>bold</b>"});
    // The parameters give back the source text, expression and backslash included, so writing a
    // sign out does not freeze its result.
    EXPECT_EQ(sign->GetParameters(), std::vector<std::string>{"Sum {2+3} and \\{2+3} <b>bold</b>"});
    MoveHero(5, 0);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Shown(), "Sum 5 and {2+3} <b>bold</b>");
    EXPECT_FALSE(Box().text->richText) << "a map's text never becomes markup";
    MoveHero(0, 0);
    EXPECT_FALSE(Showing());
    MoveHero(5, 0);
    EXPECT_TRUE(Showing()) << "a Repeat sign shows again";
}

TEST_F(SignsTest, AOneTimeSignShowsEachLineOnceOverTwoVisits) {
    Sign({"a", "b"}, HowToShow::OneTime);
    MoveHero(10, 0);
    EXPECT_EQ(Shown(), "a");
    MoveHero(0, 0);
    MoveHero(10, 0);
    EXPECT_EQ(Shown(), "b");
    MoveHero(0, 0);
    // Both lines are used up by now. Clearing here makes the last check cover the third visit
    // alone, which must neither open the box nor raise the event.
    told.clear();
    MoveHero(10, 0);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(told.empty());
}

TEST_F(SignsTest, LeavingEndsOnceAndWithEndEventsTellsEveryRemainingIndex) {
    LetterScr* sign = Sign({"a", "b", "c"}, HowToShow::OneTime);
    sign->doEventOnEnd = true;
    MoveHero(10, 0);
    EXPECT_EQ(told, std::vector<int>{0});
    MoveHero(0, 0);
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SignsTest, TheSoundPlaysAtTheFirstShowingOnlyAndAutoNextAdvances) {
    LetterScr* sign = Sign({"a", "b"}, HowToShow::Repeat);
    auto* aus = sign->gameObject()->AddComponent<qx::AudioSource>();
    // 441 mono samples at 44100 Hz make a silent clip of 10 ms; what counts is how often it is
    // started, not how it sounds.
    aus->clip = qx::AudioClip::Create("beep", std::vector<int16_t>(441), 1, 44100);
    sign->aus = aus;
    Visit();
    Visit();
    EXPECT_EQ(aus->PlayCount(), 1);

    // Set after the two visits, so those ran without it. The hero now stays in place, and both
    // changes of the box come from time passing.
    sign->timerAutoNext = 0.5f;
    MoveHero(10, 0);
    EXPECT_EQ(Shown(), "a");
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "b");
    Seconds(0.5f);
    EXPECT_FALSE(Showing()) << "past the last line the box closes";
}

TEST_F(SignsTest, ASignThatChangesAfterShowingOffersTheUseButtonFromTheFirstLine) {
    Sign({"a", "b"}, HowToShow::ChangeAfterShow);
    GameUIScr& ui = *GameUIScr::instance;
    Visit();
    EXPECT_EQ(told, (std::vector<int>{0, 1})) << "shown, then ended on leaving";
    MoveHero(10, 0);
    EXPECT_FALSE(Showing());
    ASSERT_NE(ui.usable_stuff.get(), nullptr);
    ui.dUse();
    ui.uUse();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "a");
}

TEST_F(SignsTest, AStorySignsLinesAreLetterKeysOfTheLocalisationTable) {
    LetterScr* sign = Sign({"no_such_line"}, HowToShow::Repeat);
    sign->isKey = true;
    // Sign added the component before isKey was set, so Awake is run again by hand to turn the
    // line into its letter_ key.
    sign->Awake(); // as made from a story scene's content
    EXPECT_EQ(sign->text, std::vector<std::string>{"letter_no_such_line"}) << "a missing text shows its key";
    MoveHero(10, 0);
    EXPECT_TRUE(Box().text->richText) << "our own table may use markup";
}

TEST_F(SignsTest, ASignsModeReadsByNameAndByItsFormerNumber) {
    LetterScr* sign = Sign({"a"}, HowToShow::Repeat);
    // Going through the registry exercises the JSON reading and writing of the field rather than
    // the C++ member.
    const qx::FieldInfo* field = qx::Registry::Find("LetterScr")->FindField("showType");
    ASSERT_NE(field, nullptr);
    // Each row holds the stored value, the mode it must read as and the text written back. A
    // number is accepted on reading but comes out as a name: 2 is written as ChangeAfterShow.
    const struct {
        nlohmann::json value;
        HowToShow read;
        const char* written;
    } kept[] = {{"OneTime", HowToShow::OneTime, "OneTime"},
                {"ChangeAfterShow", HowToShow::ChangeAfterShow, "ChangeAfterShow"},
                {2, HowToShow::ChangeAfterShow, "ChangeAfterShow"},
                {0, HowToShow::Repeat, "Repeat"}};
    for (const auto& c : kept) {
        field->read(*sign, c.value, qx::jsonio::NoRefs());
        EXPECT_EQ(sign->showType, c.read) << c.value;
        EXPECT_EQ(field->write(*sign, qx::jsonio::NoRefs()), nlohmann::json(c.written)) << c.value;
    }
    // An unknown name, the numbers just outside 0 to 2, and a fraction, which must throw rather
    // than be rounded to a mode.
    for (const nlohmann::json& refused : {nlohmann::json("Twice"), nlohmann::json(3), nlohmann::json(-1),
                                          nlohmann::json(1.5)})
        EXPECT_ANY_THROW(field->read(*sign, refused, qx::jsonio::NoRefs())) << refused;
}

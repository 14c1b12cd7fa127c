/*
 * Checks how script text becomes timed input: Parse turns lines into events, KeyFromName resolves
 * key names, and Feed passes the events of one step on to qx::Input. Accepted scripts are judged
 * by their events, refused ones by the message of the exception. Only the Feed test touches
 * qx::Input, which is shared static state, so it resets that state before and after.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "platform/Input.h"

using qx::KeyCode;

TEST(InputScript, ReadsTimedPressesInStepOrder) {
    // The lines are out of order by design: steps 30, 0, 30, 31 must come out as 0, 30, 30, 31.
    // The sort has to be stable, because at step 30 the release of RightArrow is written before
    // the press of Space and must stay there. Comments, an empty line, a CRLF ending and a last
    // line without a newline are accepted as well.
    const auto script = InputScript::Parse("# warm-up\n"
                                           "30 up RightArrow   # let go\n"
                                           "\n"
                                           "0 down RightArrow\r\n"
                                           "30 down Space\n"
                                           "31 up Space");
    const auto& e = script.Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].step, 0);
    EXPECT_EQ(e[0].key, KeyCode::RightArrow);
    EXPECT_TRUE(e[0].down);
    EXPECT_EQ(e[1].step, 30);
    EXPECT_FALSE(e[1].down) << "file order within a step";
    EXPECT_EQ(e[2].key, KeyCode::Space);
    EXPECT_EQ(script.LastStep(), 31);
    EXPECT_EQ(InputScript::KeyFromName("Alpha7"), KeyCode::Alpha7);
    EXPECT_EQ(InputScript::KeyFromName("F12"), KeyCode::F12);
    EXPECT_EQ(InputScript::KeyFromName("None"), KeyCode::None);
}

TEST(InputScript, TakesTheCommonNamesOfKeysInAnyCase) {
    const std::pair<const char*, KeyCode> names[] = {
        {"Right", KeyCode::RightArrow}, {"left", KeyCode::LeftArrow}, {"UP", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},   {"space", KeyCode::Space},    {"Enter", KeyCode::Return},
        {"esc", KeyCode::Escape},       {"x", KeyCode::X},            {"5", KeyCode::Alpha5},
        {"rightarrow", KeyCode::RightArrow}, {"Ctrl", KeyCode::LeftControl}, {"f3", KeyCode::F3},
    };
    for (auto [name, key] : names) EXPECT_EQ(InputScript::KeyFromName(name), key) << name;
    // Near misses are not completed: "Righ" is no prefix match, and "10" is no key although single
    // digits are. "None" gives the same answer as an unknown name, so a caller cannot tell the two
    // apart.
    for (const char* unknown : {"", "Righ", "Arrow", "10", "Spacebar", "None"})
        EXPECT_EQ(InputScript::KeyFromName(unknown), KeyCode::None) << unknown;
    const auto script = InputScript::Parse("0 down Right\n10 up right\n");
    ASSERT_EQ(script.Events().size(), 2u);
    EXPECT_EQ(script.Events()[1].key, KeyCode::RightArrow);
}

TEST(InputScript, RefusesLinesItCannotReadAndSaysWhere) {
    // Each second string needs to be only a part of the message. The step must be a whole,
    // non-negative number: 5.5 is not cut to 5, and the twenty-digit value, too big for 64 bits,
    // is refused instead of wrapping round.
    const std::pair<const char*, const char*> bad[] = {
        {"0 down Space\nx down Space\n", "line 2: bad step"},
        {"-1 down Space", "bad step"},
        {"10 press Space", "expected down or up"},
        {"10 down Spacebar", "unknown key \"Spacebar\"; keys are A-Z"},
        {"10 down", "expected STEP down|up KEY"},
        {"99999999999999999999 down A", "bad step"},
        {"5.5 down A", "bad step"},
    };
    for (auto [text, why] : bad) {
        try {
            InputScript::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, FeedsEachPressBeforeTheFrameOfItsStep) {
    qx::Input::Reset();
    auto script = InputScript::Parse("1 down A\n3 up A\n");
    std::vector<bool> held;
    for (int step = 0; step < 5; ++step) {
        // Feed comes before BeginFrame so that an event already counts in the frame of its own
        // step. The press at step 1 is seen at steps 1 and 2, and the release at step 3 makes that
        // same frame read false.
        script.Feed(step);
        qx::Input::BeginFrame();
        held.push_back(qx::Input::GetKey(KeyCode::A));
    }
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, false, false}));
    qx::Input::Reset();
}

TEST(InputScript, ReadsThePointerAtWorldPoints) {
    const auto script = InputScript::Parse("2 down pointer 1.5 -2\n3 move pointer 2 -2\n4 up pointer 2 -2\n");
    const auto& e = script.Events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_TRUE(e[0].pointer);
    EXPECT_TRUE(e[0].down);
    EXPECT_FLOAT_EQ(e[0].at.x, 1.5f);
    EXPECT_FLOAT_EQ(e[0].at.y, -2);
    EXPECT_TRUE(e[1].down) << "a move holds the finger";
    EXPECT_FALSE(e[2].down);
    // "inf" and "1e9" are valid spellings of numbers, yet they are refused, so a coordinate must
    // be finite and within a limit. "move" belongs to the pointer alone, which is why "1 move
    // Space" is told to use down or up.
    const std::pair<const char*, const char*> bad[] = {
        {"1 down pointer x 2", "bad coordinate \"x\""},
        {"1 down pointer 1", "expected STEP down|up KEY or STEP down|move|up pointer X Y"},
        {"1 down pointer inf 2", "bad coordinate"},
        {"1 down pointer 1e9 2", "bad coordinate"},
        {"1 move Space", "expected down or up"},
        {"1 down finger 1 2", "expected STEP down|up KEY"},
    };
    for (auto [text, why] : bad) {
        try {
            InputScript::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& ex) {
            EXPECT_NE(std::string(ex.what()).find(why), std::string::npos) << ex.what();
        }
    }
}

/*
 * Exercises SoundDatabase as a numbered list of audio clips: how numbers are given out, looked up,
 * moved and retired, how entry names relate to their clips, and how a list goes to JSON and back.
 * Each test makes its own database and builds on the state its earlier lines left, so adding or
 * moving a call shifts the numbers expected further down.
 */
#include "presentation/sound/SoundDatabase.h"

#include <nlohmann/json.hpp>

#include "SoundFixture.h"

namespace {
std::shared_ptr<qx::AudioClip> Clip(const char* name) { return qx::AudioClip::Create(name, {1, 2, 3}, 1, 8000); }
} // namespace

TEST(SoundDatabase, LookupsAndLogLines) {
    SoundDatabase db;
    auto a = Clip("a"), b = Clip("b"), stranger = Clip("stranger");
    EXPECT_EQ(db.AddSound(a), 1);
    EXPECT_EQ(db.AddEmptySlot(), 2);
    EXPECT_EQ(db.AddSound(b), 3);
    EXPECT_EQ(db.AddSound(a), 1) << "a clip already held keeps its number";
    EXPECT_EQ(db.AddSound(nullptr), -1);
    EXPECT_EQ(db.GetCount(), 3);

    qx::LogCapture log;
    EXPECT_EQ(db.GetSoundById(3), b);
    EXPECT_TRUE(log.Contains("GetSoundById called with id: 3"));
    EXPECT_TRUE(log.Contains("Found entry: 3 \"b\""));
    log.Clear();
    // Number 2 exists but holds no clip, while 9 has no entry at all; a caller gets null for both
    // and can't tell them apart by the result.
    EXPECT_EQ(db.GetSoundById(2), nullptr) << "the empty slot";
    EXPECT_EQ(db.GetSoundById(9), nullptr);
    EXPECT_TRUE(log.Contains("Found entry: "));

    EXPECT_EQ(db.GetIdBySound(b), 3);
    EXPECT_EQ(db.GetIdBySound(stranger), -1);
    EXPECT_EQ(db.GetIdBySound(nullptr), -1);
    EXPECT_TRUE(db.ContainsSound(a));
    EXPECT_FALSE(db.ContainsSound(stranger));
    EXPECT_FALSE(db.ContainsSound(nullptr));
    EXPECT_EQ(db.GetAllAudioClips(), (std::vector<std::shared_ptr<qx::AudioClip>>{a, b}));
    auto all = db.GetAllSounds();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].name, "[EMPTY SLOT]");
    EXPECT_EQ(all[2].name, "b");
}

TEST(SoundDatabase, NumbersAreNeverHandedOutTwice) {
    SoundDatabase db;
    for (const char* n : {"a", "b", "c", "d"}) db.AddSound(Clip(n));
    db.RemoveSound(3);
    EXPECT_EQ(db.GetCount(), 3);
    // Four adds moved the next number to 5, and removing 3 leaves a gap instead of lowering it.
    EXPECT_EQ(db.AddSound(Clip("e")), 5) << "not 3";

    EXPECT_FALSE(db.ChangeId(2, 5)) << "5 is taken";
    EXPECT_FALSE(db.ChangeId(3, 7)) << "no entry 3";
    EXPECT_TRUE(db.ChangeId(2, 9));
    EXPECT_EQ(db.GetSoundById(9)->name, "b");
    EXPECT_EQ(db.AddSound(Clip("f")), 10) << "after a moved number, not onto it";

    db.UpdateSoundName(1, "first");
    db.UpdateSound(1, Clip("z"));
    EXPECT_EQ(db.GetAllSounds()[0].name, "first") << "a name of its own stays";
    int slot = db.AddEmptySlot();
    db.UpdateSound(slot, Clip("filled"));
    EXPECT_EQ(db.GetAllSounds().back().name, "filled");
    db.UpdateSound(slot, nullptr);
    EXPECT_EQ(db.GetAllSounds().back().name, "filled");
    // Null left the name "filled" alone above, but it turns this marker into "[EMPTY]".
    db.UpdateSoundName(slot, "[REMOVED]");
    db.UpdateSound(slot, nullptr);
    EXPECT_EQ(db.GetAllSounds().back().name, "[EMPTY]");

    db.ClearAll();
    EXPECT_EQ(db.GetCount(), 0);
    // Clearing restarts the count at 1, whereas removing a single entry does not.
    EXPECT_EQ(db.AddSound(Clip("g")), 1);
}

TEST(SoundDatabase, TheBuiltInLibraryNumbersItsClipsWithoutGaps) {
    auto db = SoundDatabase::Builtin();
    ASSERT_GT(db->GetCount(), 20);
    auto all = db->GetAllSounds();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].id, static_cast<int>(i) + 1);
        EXPECT_TRUE(all[i].audioClip) << all[i].name << ": the build made its clip";
    }
    EXPECT_EQ(db->nextId, db->GetCount() + 1);
    // The library written out reads back the same.
    auto again = SoundDatabase::FromJson(db->ToJson(), "again");
    EXPECT_EQ(again->GetIdBySound(qx::AudioClips::Get("coin")), db->GetIdBySound(qx::AudioClips::Get("coin")));
    EXPECT_EQ(again->nextId, db->nextId);

    qx::LogCapture log;
    // The entry without an id and the one with -4 are dropped with a warning each. The entry
    // numbered 7 is kept and lifts the stored nextId from 2 to 8.
    auto broken = SoundDatabase::FromJson(nlohmann::json::parse(R"({"nextId": 2, "sounds": [{"name": "no id"}, {"id": -4}, {"id": 7, "clip": "coin"}]})"), "broken");
    EXPECT_EQ(broken->GetCount(), 1);
    EXPECT_EQ(broken->nextId, 8) << "never below a number in use";
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 2u);
}

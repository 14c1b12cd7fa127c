/*
 * Covers what the platform keeps on disk, and its random numbers. The storage and preference tests
 * each work in a TempDataFolder, which must be set up before the first write; preferences are
 * saved and reloaded so that the values checked come from the file and not from memory. The random
 * tests reseed the one shared stream and compare draws, so the order and kind of draws matter.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;
using namespace qx;

TEST(Storage, AtomicWriteReplacesAndLeavesNoTemporaries) {
    TempDataFolder data;
    // Nothing here creates "maps": the write has to make the missing folder itself.
    fs::path file = Storage::DataFolder() / "maps" / "a.txt";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "first"));
    // The length is given because the text holds a zero byte; built from the literal alone, the
    // string would end after "sec".
    ASSERT_TRUE(Storage::WriteFileAtomic(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(*Storage::ReadFile(file), std::string("sec\0ond", 7));
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(Storage::ReadFile(Storage::DataFolder() / "missing").has_value());
}

TEST(Storage, ReadFileGivesEveryByteOfFilesOfAnySizeAndRefusesWhatIsNoFile) {
    TempDataFolder data;
    // Empty, one byte, and sizes around the steps a reader takes, every byte value included.
    for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // The i / 7 term keeps the pattern from repeating every 256 bytes. Bytes 4096 apart differ
        // by 73 or 74 modulo 256, so a block read twice or skipped would show.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
        std::string name = "f";
        name += std::to_string(size);
        const fs::path file = Storage::DataFolder() / name;
        ASSERT_TRUE(Storage::WriteFileAtomic(file, bytes));
        const auto read = Storage::ReadFile(file);
        ASSERT_TRUE(read.has_value());
        // Compared inside EXPECT_TRUE so that a mismatch does not print up to a megabyte of bytes.
        EXPECT_TRUE(*read == bytes);
    }
    // A file whose size the system does not state is read to its end all the same.
    const auto status = Storage::ReadFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Pid:"), std::string::npos);
    EXPECT_EQ(status->back(), '\n');
    EXPECT_FALSE(Storage::ReadFile(Storage::DataFolder()).has_value());
}

TEST(Storage, FailedWriteKeepsTheOldFile) {
    TempDataFolder data;
    fs::path dir = Storage::DataFolder() / "blocked";
    fs::create_directories(dir / "target");  // a folder where the file should go: rename must fail
    LogCapture log;
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "target", "x"));
    EXPECT_TRUE(fs::is_directory(dir / "target"));
    // A failed write is reported once, besides the false it returns.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(PlayerPrefs, ValuesSurviveAReloadFromDiskAndTypesDoNotMix) {
    TempDataFolder data;
    PlayerPrefs::SetString("nick", "Тест");
    PlayerPrefs::SetInt("coin", 12);
    PlayerPrefs::SetFloat("vol", 0.5f);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("nick"), "Тест");
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("vol"), 0.5f);
    // A value stored under another type counts as absent and gives the default; even the whole
    // number 12 is not handed out as a float.
    EXPECT_EQ(PlayerPrefs::GetInt("nick", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("coin", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "d"), "d");
    PlayerPrefs::DeleteKey("coin");
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    // A deletion reaches the disk only through Save; without it the reload would bring "coin"
    // back.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_TRUE(PlayerPrefs::HasKey("nick"));
}

TEST(PlayerPrefs, CorruptFileStartsEmpty) {
    TempDataFolder data;
    Storage::WriteFileAtomic(Storage::DataFolder() / "prefs.json", "{not json");
    PlayerPrefs::Reload();
    // The capture begins after Reload and still sees the message, so the file is read at the first
    // lookup and not by Reload.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(log.Contains("Preferences file unreadable"));
}

TEST(Random, SeededDrawsRepeatAndStayInClosedRange) {
    Random::Seed(7);
    float a = Random::Range(2.f, 3.f);
    int b = Random::Range(0, 10);
    Random::Seed(7);
    // Draws must be repeated in the same order as after the first seeding, the float before the
    // int.
    EXPECT_EQ(Random::Range(2.f, 3.f), a);
    EXPECT_EQ(Random::Range(0, 10), b);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        int n = Random::Range(3, 5);
        // Whole-number ranges leave out the upper bound, so 5 never comes; float ranges may return
        // theirs.
        ASSERT_TRUE(n == 3 || n == 4);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(4.f, 4.f), 4.f);
    Color c = Random::ColorHSV(0, 0, 1, 1, 1, 1);  // pure red
    EXPECT_FLOAT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 0.f);
    EXPECT_FLOAT_EQ(c.a, 1.f);
}

TEST(Random, DrawsMadeAsideLeaveTheStreamAsItWas) {
    Random::Seed(11);
    const float first = Random::Range(0.f, 1.f), second = Random::Range(0.f, 1.f);
    Random::Seed(11);
    float inside = -1;
    {
        const Random::Aside aside;
        inside = Random::Range(0.f, 1.f);
        // A second draw of another kind, so that the stream must be put back by more than a single
        // step when aside goes out of scope.
        Random::Range(0, 100);
    }
    EXPECT_EQ(inside, first) << "the aside draws from the stream as it stood";
    EXPECT_EQ(Random::Range(0.f, 1.f), first) << "and leaves it there";
    EXPECT_EQ(Random::Range(0.f, 1.f), second);
}

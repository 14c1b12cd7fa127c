// A save that dies half-way, or whose write fails at any byte, leaves the old map as it was.
#include "EditorFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

// Runs the save in a child process whose files may not grow past `limit` bytes; the child's exit code
// tells whether the save reported success.
int SaveLimitedTo(rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(SaveLoadMap::instance->Save() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InterruptedSaveTest : public EditorTest {
protected:
    // The old map on disk, then the same map opened and grown, so a save would write something else.
    void Prepare() {
        std::vector<std::string> lines{kHeader};
        for (int i = 1; i <= 300; ++i)
            lines.push_back(std::string("0;")
                                .append(std::to_string(i))
                                .append(";")
                                .append(std::to_string(i))
                                .append(";0;1;1;;C;FF0000FF;2;C;"));
        WriteMap("kept", Lines(lines), "1;2;8");
        old = ReadFile("kept");
        Open("kept");
        for (int i = 0; i < 200; ++i)
            engine.Instantiate("constructor/stuff/44", ConstructionScr::instance->worldTr.get());
    }
    void ExpectOldMap() {
        EXPECT_EQ(ReadFile("kept"), old);
        const MapFormat::MapFile file = MapFormat::ReadMapFile(qx::AsBytes(ReadFile("kept")));
        ASSERT_TRUE(file.mapText.has_value());
        EXPECT_EQ(MapFormat::SplitTextMap(*file.mapText).records.size(), 300u);
    }
    size_t FilesInMaps() const {
        return static_cast<size_t>(
            std::distance(std::filesystem::directory_iterator(data.path / "maps"), {}));
    }
    std::string old;
};

TEST_F(InterruptedSaveTest, AWriteThatFailsAtAnyByteKeepsTheOldMap) {
    Prepare();
    const std::string fresh = [&] {
        // What a finished save writes, measured in a child so the map stays the old one here.
        const pid_t child = ::fork();
        if (child == 0) ::_exit(SaveLoadMap::instance->Save() ? 0 : 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string bytes = ReadFile("kept");
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(MapPath("kept"), old));
        return bytes;
    }();
    ASSERT_GT(fresh.size(), 1000u);
    for (rlim_t limit :
         {rlim_t(0), rlim_t(1), rlim_t(6), rlim_t(100), rlim_t(fresh.size() / 2), rlim_t(fresh.size() - 1)}) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(SaveLimitedTo(limit), 1); // the failure reaches the caller
        ExpectOldMap();
        EXPECT_EQ(FilesInMaps(), 1u); // no temporary file is left behind
    }
    EXPECT_EQ(SaveLimitedTo(RLIM_INFINITY), 0);
    EXPECT_EQ(ReadFile("kept"), fresh);
}

TEST_F(InterruptedSaveTest, ASaveKilledAtAnyMomentLeavesAWholeMap) {
    Prepare();
    std::mt19937 rng(11);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                SaveLoadMap::instance->Save();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Either the old map or a finished save: never a part of one.
        const MapFormat::MapFile file = MapFormat::ReadMapFile(qx::AsBytes(ReadFile("kept")));
        ASSERT_TRUE(file.mapText.has_value());
        const size_t records = MapFormat::SplitTextMap(*file.mapText).records.size();
        EXPECT_TRUE(records == 300u || records == 500u) << records;
        EXPECT_EQ(file.stateText.has_value(), true);
        // The killed writer's temporary, if any, is beside the map and never read as one.
        for (const auto& e : std::filesystem::directory_iterator(data.path / "maps"))
            if (e.path().filename() != "kept.qxmap") std::filesystem::remove(e.path());
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(MapPath("kept"), old));
    }
}

} // namespace

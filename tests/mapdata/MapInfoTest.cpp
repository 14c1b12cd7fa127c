/*
 * Checks how a map's header line becomes a MapInfo through Set and goes back to text through
 * GetInfo, older header forms and damaged values included. Results are copied into a plain Fields
 * record and mostly compared as a whole, so a change in a field that a table row does not mention
 * fails too. The last test takes its headers out of whole files, bare and archived, through
 * MapFormat.
 */
#include "mapdata/MapFormat.h"
#include "mapdata/MapInfo.h"

#include "mapdata/SaveLoadMap.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

namespace {

// Everything a header carries, for whole-record comparisons.
struct Fields {
    // These defaults must match those of a fresh MapInfo, since the tables below state just what
    // differs from them; the first test holds the two together. A bound of 100000 or -100000 means
    // no bound.
    float version = 0;
    bool isDash = true, isHook = true;
    qx::Color sky{0.5f, 0.5f, 0.5f, 1.f};
    int cameraSize = 15, maxX = 100000, maxY = 100000, minX = -100000, minY = -100000;
    int graveMode = 1, CPmode = 0;
    std::string lastWords = "Congratulations!\n\nThank you for playing.";
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << "{v " << f.version << " dash " << f.isDash << " hook " << f.isHook << " sky " << f.sky.r
              << "," << f.sky.g << "," << f.sky.b << "," << f.sky.a << " cam " << f.cameraSize << " max "
              << f.maxX << "," << f.maxY << " min " << f.minX << "," << f.minY << " grave " << f.graveMode
              << " cp " << f.CPmode << " words '" << f.lastWords << "'}";
}

// Fills Fields by position, so the order here must follow its declaration; swapping two of the int
// bounds would still compile but compare the wrong values.
Fields Of(const MapInfo& m) {
    return {m.version, m.isDash, m.isHook, m.skyColor,  m.cameraSize, m.maxX,
            m.maxY,    m.minX,   m.minY,   m.graveMode, m.CPmode,     m.lastWords};
}

Fields Read(std::string_view line) {
    MapInfo m;
    m.Set(line);
    return Of(m);
}

// A default record with a few fields changed, to keep the table rows short.
template <class F> Fields With(F&& edit) {
    Fields f;
    edit(f);
    return f;
}

const qx::Color kWhite{1, 1, 1, 1};
const qx::Color kBlueish{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1};

} // namespace

TEST(MapInfo, DefaultsMatchAFreshRecord) {
    EXPECT_EQ(Of(MapInfo()), Fields());
}

TEST(MapInfo, ReadingHeadersOfEveryVersion) {
    const struct {
        const char* line;
        Fields want;
    } cases[] = {
        {"2;1;1;FFFFFFFF;15;;;;;1;0;", With([](Fields& f) { f.version = 2, f.sky = kWhite; })},
        {"2;1;0;336699FF;20;;;;;1;0;",
         With([](Fields& f) { f.version = 2, f.isHook = false, f.sky = kBlueish, f.cameraSize = 20; })},
        {"2;1;1;FFFFFFFF;15;100000;50;;;1;0;",
         With([](Fields& f) { f.version = 2, f.sky = kWhite, f.maxY = 50; })},
        {"2;0;1;FFFFFFFF;15;;;-5;-100000;0;1;L;Bye!;L;", With([](Fields& f) {
             f.version = 2, f.isDash = false, f.sky = kWhite, f.minX = -5, f.graveMode = 0, f.CPmode = 1;
             f.lastWords = "Bye!";
         })},
        // Version 0 has no grave and checkpoint fields: they keep their defaults.
        {"0;0;0;FF0000FF;9;10;20;-10;-20;0;1;L;bye;L;", With([](Fields& f) {
             // The line ends its numbers with 0 and 1, the opposite of the defaults 1 and 0, so
             // taking them for grave and checkpoint modes would show.
             f.isDash = false, f.isHook = false, f.sky = {1, 0, 0, 1}, f.cameraSize = 9;
             f.maxX = 10, f.maxY = 20, f.minX = -10, f.minY = -20, f.lastWords = "bye";
         })},
        {"1;1;1;FFFFFFFF;15;;;;;5;7;",
         With([](Fields& f) { f.version = 1, f.sky = kWhite, f.graveMode = 5, f.CPmode = 7; })},
        {"2,5;1;1;FFFFFFFF;15;;;;;0;0;",
         With([](Fields& f) { f.version = 2.5f, f.sky = kWhite, f.graveMode = 0; })},
        // Versions we do not know leave everything but the version alone.
        {"0.5;0;0;000000FF;3;1;2;3;4;0;1;L;x;L;", With([](Fields& f) { f.version = 0.5f; })},
        {"-1;0;0;000000FF;3;1;2;3;4;0;1;", With([](Fields& f) { f.version = -1; })},
        // Bad values take the text-form fallbacks (a camera of no width then one of one tile); the
        // header is still read.
        {"2;x;0;GG;abc;;;;;z;1;", With([](Fields& f) {
             // GG gives a colour of four zeros, z gives 0 and the camera size abc ends as 1; the
             // checkpoint field after them is still read as 1.
             f.version = 2, f.isHook = false, f.sky = {0, 0, 0, 0}, f.cameraSize = 1, f.graveMode = 0,
             f.CPmode = 1;
         })},
        // Short headers keep what they lack.
        {"2;1;0;", With([](Fields& f) { f.version = 2, f.isHook = false; })},
        {"2;1;1;FFFFFFFF;15;30;", With([](Fields& f) { f.version = 2, f.sky = kWhite, f.maxX = 30; })},
        {"", Fields()},
        // The closing text is the first item of its group; an empty group changes nothing.
        {"2;1;1;FFFFFFFF;15;;;;;1;0;L;L;", With([](Fields& f) { f.version = 2, f.sky = kWhite; })},
        {"2;1;1;FFFFFFFF;15;;;;;1;0;L;a;b;L;",
         With([](Fields& f) { f.version = 2, f.sky = kWhite, f.lastWords = "a"; })},
        {"2;1;1;FFFFFFFF;15;;;;;1;0;L;;L;",
         With([](Fields& f) { f.version = 2, f.sky = kWhite, f.lastWords = ""; })},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.line), c.want) << c.line;
}

// Here the first field is the word info and the sky comes as percentages, with alpha fixed at 1.
// In the first row 50;25;100 becomes 0.5, 0.25 and 1, the 3 after them changes nothing in the
// result, and 12 is the camera size, followed by the bounds. No version is set, so it stays 0.
TEST(MapInfo, LegacyHeaders) {
    const struct {
        const char* line;
        Fields want;
    } cases[] = {
        {"info;1;0;50;25;100;3;12;40;30;-40;-30;", With([](Fields& f) {
             f.isHook = false, f.sky = {0.5f, 0.25f, 1.f, 1.f}, f.cameraSize = 12;
             f.maxX = 40, f.maxY = 30, f.minX = -40, f.minY = -30;
         })},
        // Either decimal mark, fields after the twelfth ignored, the closing-text group too.
        {"info;0;1;50,0;0.0;0;0;20;10;20;-10;-20;99;L;x;L;", With([](Fields& f) {
             f.isDash = false, f.sky = {0.5f, 0, 0, 1}, f.cameraSize = 20, f.maxX = 10, f.maxY = 20,
             f.minX = -10, f.minY = -20;
         })},
        {"info;1;1;", Fields()},
        {"info;1;1;x;y;z;", With([](Fields& f) {
             f.sky = {0, 0, 0, 1};
         })},
    };
    for (const auto& c : cases) {
        // Made anew for each row and before the read, so the message that quotes the header
        // belongs to this row.
        qx::LogCapture log;
        EXPECT_EQ(Read(c.line), c.want) << c.line;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    // A first field that only resembles the legacy mark is a version number.
    EXPECT_EQ(Read("Info;0;0;").version, 0);
    // Info gives version 0, whose layout has a dash field, so the 0 after it takes effect. The
    // legacy word is matched by letter case.
    EXPECT_FALSE(Read("Info;0;0;").isDash);
}

// GetInfo writes version 2 whatever version the record holds. Bounds go out in pairs: a pair is
// left empty when both values mean no bound and written whole when either differs, so maxY = 50
// gives 100000;50. The closing text is left out when it equals the default, while an empty one is
// written as L;;L; so that reading does not bring the default back.
TEST(MapInfo, WritingHeaders) {
    const struct {
        const char* what;
        Fields values;
        std::string line;
    } cases[] = {
        {"no bounds", With([](Fields& f) { f.isHook = false, f.sky = kBlueish, f.cameraSize = 20; }),
         "2;1;0;336699FF;20;;;;;1;0;"},
        {"defaults", Fields(), "2;1;1;808080FF;15;;;;;1;0;"},
        {"one max at its no-bound value", With([](Fields& f) { f.maxY = 50; }),
         "2;1;1;808080FF;15;100000;50;;;1;0;"},
        {"one min at its no-bound value", With([](Fields& f) { f.minX = 7; }),
         "2;1;1;808080FF;15;;;7;-100000;1;0;"},
        {"all bounds", With([](Fields& f) { f.maxX = 3, f.maxY = 4, f.minX = -3, f.minY = -4; }),
         "2;1;1;808080FF;15;3;4;-3;-4;1;0;"},
        {"modes", With([](Fields& f) { f.isDash = false, f.graveMode = 0, f.CPmode = 1; }),
         "2;0;1;808080FF;15;;;;;0;1;"},
        {"closing text one character off",
         With([](Fields& f) { f.lastWords = "Congratulations!\n\nThank you for playing!"; }),
         "2;1;1;808080FF;15;;;;;1;0;L;Congratulations!  Thank you for playing!;L;"},
        {"empty closing text", With([](Fields& f) { f.lastWords = ""; }), "2;1;1;808080FF;15;;;;;1;0;L;;L;"},
    };
    for (const auto& c : cases) {
        MapInfo m;
        m.version = c.values.version;
        m.isDash = c.values.isDash, m.isHook = c.values.isHook, m.skyColor = c.values.sky;
        m.cameraSize = c.values.cameraSize, m.maxX = c.values.maxX, m.maxY = c.values.maxY;
        m.minX = c.values.minX, m.minY = c.values.minY, m.graveMode = c.values.graveMode,
        m.CPmode = c.values.CPmode;
        m.lastWords = c.values.lastWords;
        const std::string line = m.GetInfo();
        EXPECT_EQ(line, c.line) << c.what;
        // Written headers are one line and read back to the same record, up to the colour's 8-bit
        // channels and the breaks of a closing text of our own.
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
        Fields back = c.values;
        back.version = 2;
        // The file holds 8 bits a channel, so the expected colour is rounded too: 0.5 * 255 is
        // 127.5, which nearbyint takes to the even 128 in the default rounding mode. That is
        // written as 80 and read back as 128 / 255.
        for (float* ch : {&back.sky.r, &back.sky.g, &back.sky.b, &back.sky.a})
            *ch = std::nearbyint(*ch * 255) / 255;
        // The default text is not written at all, so it comes back from the defaults with its
        // breaks whole; in other texts each break became a space to keep the header on one line.
        if (back.lastWords != MapInfo::DEFAULT_LAST_WORDS)
            for (char& ch : back.lastWords)
                if (ch == '\n') ch = ' ';
        EXPECT_EQ(Read(line), back) << c.what;
    }
}

// The semicolon inside the text ends the first item of the group on reading, so Set keeps "See
// you" and the rest is lost.
TEST(MapInfo, ClosingTextWithFieldEndReadsBackCut) {
    MapInfo m;
    m.lastWords = "See you; bye";
    EXPECT_EQ(Read(m.GetInfo()).lastWords, "See you");
}

TEST(MapInfo, ModeButtonsToggle) {
    // In these rows a positive mode drops to 0, while 0 and -3 go up by one, and both buttons
    // agree. A press from an unusual value therefore need not land on 0 or 1.
    const struct { int from, to; } cases[] = {{0, 1}, {1, 0}, {5, 0}, {-3, -2}};
    for (const auto& c : cases) {
        MapInfo m;
        m.graveMode = c.from;
        m.CPmode = c.from;
        m.ChangeGraveMode();
        m.ChangeCPMode();
        EXPECT_EQ(m.graveMode, c.to) << c.from;
        EXPECT_EQ(m.CPmode, c.to) << c.from;
    }
}

TEST(MapInfo, HeaderOfABareMapReadsLikeThatOfAnArchivedOne) {
    const std::string text = "2;1;0;336699FF;20;;;;;0;1;L;The end;L;\n5;3;0;0;1;1;;\n";
    const auto bare = MapFormat::ReadMapFile(qx::AsBytes(text));
    const auto archived = MapFormat::ReadMapFile(MapFormat::WriteMapFile(text, "0;0;15"));
    ASSERT_TRUE(bare.mapText && archived.mapText);
    const Fields fromBare = Read(*MapFormat::SplitTextMap(*bare.mapText).header);
    EXPECT_EQ(fromBare, Read(*MapFormat::SplitTextMap(*archived.mapText).header));
    // Agreement alone is not enough, since two records left at their defaults would also be equal;
    // these values differ from the defaults and show that the header was parsed.
    EXPECT_EQ(fromBare.lastWords, "The end");
    EXPECT_EQ(fromBare.CPmode, 1);
}

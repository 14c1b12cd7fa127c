/*
 * Checks text lookup, language switching and device language detection in Localization. The
 * fixture writes small tables into a temporary folder and points Content at it, so those tests do
 * not depend on the shipped texts. Localization keeps its state statically, which is why the
 * fixture resets it before and after each test. The last two tests do without the fixture: one
 * sets locale variables, the other reads the real tables.
 */
#include "platform/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/StringExtensions.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;
using qx::Localization;

namespace {

// A content folder of our own with small tables.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("qx-loc-" + std::to_string(::getpid()));
        fs::create_directories(root / "localization");
        Write("en", R"({"hello": "Hello", "only_en": "English only", "bad": 5})");
        Write("ru", R"({"hello": "Привет"})");
        Write("xx", "{ not json");
        // The root is switched before the reset, here and in the destructor, so that Localization
        // starts afresh on the folder now in force.
        qx::Content::OverrideRoot(root);
        Localization::Reset();
    }
    ~LocalizationTest() override {
        qx::Content::OverrideRoot({});
        Localization::Reset();
        std::error_code ec;
        // With an error code given, a failed removal is not thrown, which would end the program
        // from inside a destructor.
        fs::remove_all(root, ec);
    }
    void Write(const std::string& code, const std::string& text) {
        qx::Storage::WriteFileAtomic(root / "localization" / (code + ".json"), text);
    }
    fs::path root;
};

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name saves the old value; a second one would otherwise save the
        // test's own value as the original.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name);
            // The text is copied because setenv may invalidate the pointer from getenv, and
            // nullopt tells an unset variable from an empty one.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace

TEST_F(LocalizationTest, TextsByKeyWithEnglishAsTheFallback) {
    struct Case {
        const char* language;
        const char* key;
        bool has;
        const char* text;
    };
    const Case cases[] = {
        {"en", "hello", true, "Hello"},
        {"ru", "hello", true, "Привет"},
        {"ru", "only_en", true, "English only"},
        {"ru", "missing", false, "missing"},
        {"en", "bad", false, "bad"},    // a non-text entry is not a text
        {"xx", "hello", true, "Hello"}, // a broken table reads empty
    };
    for (const Case& c : cases) {
        // This must succeed even for xx: its file exists, so it counts as a language although the
        // content cannot be parsed.
        ASSERT_TRUE(Localization::SetLanguage(c.language)) << c.language;
        EXPECT_EQ(Localization::HasKey(c.key), c.has) << c.language << " " << c.key;
        // A key found in neither the chosen language nor English comes back as the text itself, so
        // only HasKey tells the two apart.
        EXPECT_EQ(Localization::GetText(c.key), c.text) << c.language << " " << c.key;
        EXPECT_EQ(StringExtensions::Localize(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(LocalizationTest, OnlyLanguagesWithATableAreSupported) {
    struct Case {
        const char* code;
        bool supported;
    };
    const Case cases[] = {
        {"en", true}, {"ru", true}, {"de", false}, {"", false}, {"../localization/en", false}};
    // The last code would lead to the existing en.json if it were simply joined to the folder
    // path, yet it is not accepted as a language.
    for (const Case& c : cases)
        EXPECT_EQ(Localization::IsSupported(c.code), c.supported) << c.code;
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "ru", "xx"}));
    EXPECT_FALSE(Localization::SetLanguage("de"));
    // The refused change leaves the earlier language in force.
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, TablesBesideTheMainOneAddTheirLinesInNameOrder) {
    fs::create_directories(root / "localization" / "en.d");
    fs::create_directories(root / "localization" / "de.d");
    qx::Storage::WriteFileAtomic(root / "localization" / "en.d" / "b.json", R"({"story": "B", "chapter": "One"})");
    qx::Storage::WriteFileAtomic(root / "localization" / "en.d" / "a.json", R"({"story": "A"})");
    qx::Storage::WriteFileAtomic(root / "localization" / "en.d" / "c.json", "{ broken");
    qx::Storage::WriteFileAtomic(root / "localization" / "en.d" / "notes.txt", R"({"story": "txt"})");
    qx::Storage::WriteFileAtomic(root / "localization" / "de.d" / "a.json", R"({"story": "D"})");
    // a.json is read before b.json and the later line wins, so A gives way to B. The broken c.json
    // and the text file add nothing.
    EXPECT_EQ(Localization::GetText("story"), "B");
    EXPECT_EQ(Localization::GetText("chapter"), "One");
    EXPECT_EQ(Localization::GetText("hello"), "Hello");
    ASSERT_TRUE(Localization::SetLanguage("ru"));
    EXPECT_EQ(Localization::GetText("chapter"), "One"); // English side tables are the fallback too
    EXPECT_FALSE(Localization::IsSupported("de"));      // a side folder alone is no language
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "ru", "xx"}));
}

TEST_F(LocalizationTest, ListenersHearRealChangesOnly) {
    int heard = 0;
    int id = Localization::LanguageChanged().AddListener([&heard] { ++heard; });
    Localization::SetLanguage("ru");
    Localization::SetLanguage("ru");
    Localization::SetLanguage("de");
    Localization::SetLanguage("en");
    // The listener refers to a local variable, so it must be removed before the test ends.
    Localization::LanguageChanged().RemoveListener(id);
    // Of the four calls only two count: the switch to ru and the one back to en. The second ru
    // changes nothing and de is refused.
    EXPECT_EQ(heard, 2);
}

TEST(LocalizationDevice, LanguageFromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"}, {"en_GB.UTF-8", nullptr, "ru_RU.UTF-8", "en"},
        {nullptr, "de_DE", "ru_RU", "de"},       {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The part ahead of the underscore is
    // the language, so ru_RU.UTF-8 gives ru, while the C locale gives an empty string.
    for (const Case& c : cases) {
        // A guard for each case restores the variables before the next case sets its own.
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Localization::DeviceLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

// The shipped tables: English and Russian, with the same keys.
TEST(LocalizationContent, EnglishAndRussianHoldTheSameKeys) {
    auto read = [](const char* code) {
        auto text = qx::Content::ReadText(std::string("localization/") + code + ".json");
        // EXPECT is needed here, since ASSERT returns without a value and this lambda returns a
        // map.
        EXPECT_TRUE(text.has_value()) << code;
        std::map<std::string, std::string> keys;
        if (!text) return keys;
        // Broken JSON or an entry that is not text throws, which fails the test.
        const nlohmann::json table = nlohmann::json::parse(*text);
        for (auto& [k, v] : table.items())
            keys[k] = v.get<std::string>();
        return keys;
    };
    auto en = read("en"), ru = read("ru");
    EXPECT_FALSE(en.empty());
    // Each table is checked against the other, as one direction alone would miss extra keys on the
    // other side.
    for (auto& [k, v] : en) {
        EXPECT_TRUE(ru.contains(k)) << "ru lacks " << k;
        EXPECT_FALSE(v.empty()) << k;
    }
    for (auto& [k, v] : ru)
        EXPECT_TRUE(en.contains(k)) << "en lacks " << k;
}

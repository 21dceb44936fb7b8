/*
 * Checks the path from a language file to the text shown, in three stages: parsing the file,
 * choosing the language, and looking a key up with its fallbacks. The parser and locale tests are
 * plain tables of input and expected output. The last two tests change process-wide state
 * (environment, language override, resource root, problem sink) and put it back at their end,
 * since later tests share it.
 */
#include "shell/languages/LanguageFileParser.h"

#include <gtest/gtest.h>

using RVSupports::parseLanguageFile;
using Table = std::map<std::string, std::string>;

TEST(LanguageFile, ParsesEntriesAndSkipsWhatIsNotOne) {
    struct Case {
        const char* name;
        std::string text;
        Table expected;
    };
    // Broken input costs only the entry it is in: after a key without a value, or a stray quote
    // and semicolon, the next entry is still found. A missing last semicolon does not lose the
    // entry.
    const Case cases[] = {
        {"two entries", "\"a\" = \"x\";\n\"b\" = \"y\";\n", {{"a", "x"}, {"b", "y"}}},
        {"text around entries", "// hints\n\"a\" = \"x\";  comment\n\n", {{"a", "x"}}},
        {"empty value is kept empty", "\"k\" = \"\";", {{"k", ""}}},
        {"key without value", "\"k\";\"b\" = \"y\";", {{"b", "y"}}},
        {"key and separator only", "\"k\" = ;", {}},
        {"later entry wins", "\"a\" = \"x\";\"a\" = \"z\";", {{"a", "z"}}},
        {"quote then semicolon", "\";\"a\" = \"x\";", {{"a", "x"}}},
        {"no semicolon at the end", "\"a\" = \"x\"", {{"a", "x"}}},
        {"lone quote at the end", "\"a\" = \"x\";\"", {{"a", "x"}}},
        {"empty file", "", {}},
        {"utf-8 value", "\"Stamp\" = \"スタンプ\";", {{"Stamp", "スタンプ"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLanguageFile(c.text), c.expected) << c.name;
}

TEST(LanguageFile, EntriesOverTheLimitAreDroppedWhole) {
    const std::size_t limit = RVSupports::kMaxLanguageEntryBytes;
    auto entry = [](std::size_t valueBytes) { return "\"k\" = \"" + std::string(valueBytes, 'v') + "\";"; };
    // "k" = "…"  from the opening quote up to the semicolon: 8 bytes of frame.
    std::string fits = entry(limit - 8), tooLong = entry(limit - 7);
    EXPECT_EQ(parseLanguageFile(fits).count("k"), 1u);
    // The entry after the dropped one must still be read, so the parser has to skip to the right
    // place.
    EXPECT_TRUE(parseLanguageFile(tooLong + "\"b\" = \"y\";") == (Table{{"b", "y"}}));
}

#include "engine/platform/Device.h"

TEST(DeviceLanguage, JapaneseOnlyForJaLocales) {
    struct Case {
        const char* locale;
        eng::Language expected;
    };
    // The language code is matched whole, so "jam" is not Japanese although it starts with "ja". A
    // locale that names no language, "C" or empty, counts as English, while a named but
    // unsupported one is Other.
    const Case cases[] = {
        {"ja_JP.UTF-8", eng::Language::Japanese}, {"ja", eng::Language::Japanese}, {"jp", eng::Language::Japanese},
        {"en_GB.UTF-8", eng::Language::English},  {"C", eng::Language::English},   {"", eng::Language::English},
        {"fr_FR.UTF-8", eng::Language::Other},    {"jam", eng::Language::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::Device::languageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(DeviceLanguage, TheCommandLineChoiceBeatsTheEnvironment) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(eng::Device::currentLanguage(), eng::Language::Japanese);
    // LC_ALL still says Japanese here, so English can only come from the override.
    eng::Device::setLanguageOverride("en");
    EXPECT_EQ(eng::Device::currentLanguage(), eng::Language::English);
    eng::Device::setLanguageOverride("");
    unsetenv("LC_ALL");
}

#include "engine/base/Problems.h"
#include "engine/storage/FileUtils.h"
#include "shell/languages/RVLanguages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// A translation that is missing or broken leaves the child the English
// hints, and whoever runs the game is told which file was wrong.
TEST(LanguageTable, ABrokenTranslationFallsBackToEnglishSayingSo) {
    char pattern[] = "/tmp/ls-languages-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const std::string dir = pattern;
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir + "/" + name) << text; };
    write("en.txt", "\"pour_the_beverage\" = \"Tip to pour!\";");
    eng::FileUtils::instance().setResourceRoot(dir);
    eng::Device::setLanguageOverride("jp");
    // The sink below keeps a reference to this list, so it is replaced before the test returns.
    std::vector<std::string> lines;
    eng::setProblemSink([&](const std::string& line) { lines.push_back(line); });
    auto* table = RVSupports::RVLanguages::curLanguages();

    // Since an empty jp means that no file is written, the file without entries holds a single
    // space instead. The bytes ff and fe in the garbage case can never occur in UTF-8.
    const struct {
        const char* what;
        std::string jp; // empty: no file
        std::string line;
    } cases[] = {
        {"missing", "", "language file jp.txt: missing; English is used instead"},
        {"garbage", "\"pour_the_beverage\" = \"\xff\xfe",
         "language file jp.txt: its entries are not UTF-8 text; English is used instead"},
        {"no entries", " ", "language file jp.txt: no \"key\" = \"value\"; entry; English is used instead"},
    };
    for (const auto& c : cases) {
        std::remove((dir + "/jp.txt").c_str());
        if (!c.jp.empty()) write("jp.txt", c.jp);
        // Drops what fetching the table or the case before has reported, so the comparison below
        // sees the messages of one reload only.
        lines.clear();
        table->resetCurrentLanguage();
        EXPECT_EQ(table->valueForString("pour_the_beverage"), "Tip to pour!") << c.what;
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.what;
    }
    // Without English either the keys stand in for the texts.
    std::remove((dir + "/en.txt").c_str());
    lines.clear();
    table->resetCurrentLanguage();
    EXPECT_EQ(table->valueForString("pour_the_beverage"), "pour_the_beverage");
    // jp.txt still holds the lone space from the last case, so two files fail now, and the report
    // on en.txt has to come last.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "language file en.txt: missing; the keys are shown");

    eng::setProblemSink({});
    eng::Device::setLanguageOverride("");
    eng::FileUtils::instance().setResourceRoot("");
    // The table is shared, so it is loaded again once the override and the root are set back;
    // otherwise later tests would see this folder's texts.
    table->resetCurrentLanguage();
    std::filesystem::remove_all(dir);
}

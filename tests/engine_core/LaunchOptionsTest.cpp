/*
 * Checks how command-line words become a LaunchOptions value: a good list gives the filled value,
 * a bad one an empty optional and a message for the user. The tests go through the local parse(),
 * which hands the message out when asked. They look at the parsed values alone, so the paths and
 * scene names need not exist.
 */
#include "engine/platform/LaunchOptions.h"

#include <gtest/gtest.h>

using eng::LaunchOptions;
using eng::parseLaunchOptions;

namespace {
std::optional<LaunchOptions> parse(std::vector<std::string> args, std::string* message = nullptr) {
    std::string error;
    auto o = parseLaunchOptions(args, error);
    if (message) *message = error;
    return o;
}
} // namespace

TEST(LaunchOptions, ReadsEveryOption) {
    auto o = parse({"--headless", "--size", "1080x1920", "--writable", "/tmp/w", "--resources", "/tmp/r", "--lang",
                    "jp", "--scene", "CA_GlassSelectScene", "--setting", "CAKE_PICTURE=4", "--setting", "OTHER=-2",
                    "--stats", "--ad-frame", "--script", "play.txt"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);
    EXPECT_EQ(o->writableDir, "/tmp/w");
    EXPECT_EQ(o->resourceDir, "/tmp/r");
    EXPECT_EQ(o->language, "jp");
    EXPECT_EQ(o->scene, "CA_GlassSelectScene");
    EXPECT_EQ(o->settings, (std::vector<std::pair<std::string, int>>{{"CAKE_PICTURE", 4}, {"OTHER", -2}}));
    EXPECT_TRUE(o->stats);
    // The option is stored the other way round: --ad-frame makes noAdFrame false, and with neither
    // option given it is true.
    EXPECT_FALSE(o->noAdFrame);
    EXPECT_EQ(o->script, "play.txt");

    // Parsed apart from the script above, because a monkey run and a script cannot be combined.
    auto monkey = parse({"--headless", "--monkey", "5000", "--seed", "17", "--scene", "StartScene"});
    ASSERT_TRUE(monkey);
    EXPECT_EQ(monkey->monkeyEvents, 5000);
    EXPECT_EQ(monkey->monkeySeed, 17);

    auto plain = parse({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->headless);
    EXPECT_EQ(plain->width, 640);
    EXPECT_EQ(plain->height, 960);
    EXPECT_TRUE(plain->noAdFrame) << "the advert placeholder is for layout work only";
    EXPECT_TRUE(parse({"--ad-frame", "--no-ad-frame"})->noAdFrame) << "the last one wins";
}

// Split only: the game knows its fields and checks them itself.
TEST(LaunchOptions, CollectsStatePairsInOrder) {
    // The split is at the first `=`, so `note=a=b` gives the key `note` and the value `a=b`.
    // Values stay text, `false` included.
    auto o = parse({"--state", "drinkKind=800000", "--state", "isMusicOn=false", "--state", "note=a=b"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->states, (std::vector<std::pair<std::string, std::string>>{
                             {"drinkKind", "800000"}, {"isMusicOn", "false"}, {"note", "a=b"}}));
}

TEST(LaunchOptions, RejectsBadArgumentsWithAMessage) {
    // Some rows fail on a value alone: 99999999999 does not fit a 32-bit int, whose largest value
    // is 2147483647. Others hold good words in the wrong company: --monkey and --script need
    // --headless and exclude each other.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--size"},
        {"--size", "1080"},
        {"--size", "1080x"},
        {"--size", "x1920"},
        {"--size", "0x0"},
        {"--size", "1080x1920x3"},
        {"--size", "99999x99999"},
        {"--lang", "fr"},
        {"--setting", "CAKE_PICTURE"},
        {"--setting", "=4"},
        {"--setting", "CAKE_PICTURE=four"},
        {"--setting", "CAKE_PICTURE=99999999999"},
        {"--setting", "TWO WORDS=1"}, // the store cannot hold such a key
        {"--setting", "CAKE_PICTURE="},
        {"--state"},
        {"--state", "drinkKind"},
        {"--state", "=800000"},
        {"--state", "drinkKind="},
        {"--script", "play.txt"}, // scripts run headless only
        {"--headless", "--script"},
        // An empty value is never meant (an unset variable in a command line).
        {"--headless", "--script", ""},
        {"--scene", ""},
        {"--writable", ""},
        {"--resources", ""},
        {"--lang", ""},
        {"--size", ""},
        {"--setting", ""},
        {"--monkey", "100"}, // headless only
        {"--headless", "--monkey", "0"},
        {"--headless", "--monkey", "-5"},
        {"--headless", "--monkey", "many"},
        {"--headless", "--monkey", "10", "--seed", "-1"},
        {"--headless", "--monkey", "10", "--script", "play.txt"},
    };
    for (const auto& args : bad) {
        std::string message;
        // A failing row is named by its last word, so a row must not be empty.
        EXPECT_FALSE(parse(args, &message)) << args.back();
        EXPECT_FALSE(message.empty()) << args.back();
    }
}

TEST(LaunchOptions, EchoedValuesAreEscapedAndCut) {
    std::string message;
    EXPECT_FALSE(parse({"--lang", std::string(100000, 'x')}, &message));
    // The value has 100000 bytes, but the message stays under 200 and states the full length
    // instead.
    EXPECT_LT(message.size(), 200u);
    EXPECT_NE(message.find("(100000 bytes)"), std::string::npos) << message;
    // The bytes 0x1B and 0xFF come back as readable escapes, while the printable `[2J` between
    // them is kept. In the literal the first escape ends at `[`, which is no hex digit.
    EXPECT_FALSE(parse({"--size", "\x1b[2J\xff"}, &message));
    EXPECT_EQ(message, "bad --size \\x1B[2J\\xFF (expected WxH, e.g. 1080x1920)");
    EXPECT_FALSE(parse({"--scene", ""}, &message));
    EXPECT_EQ(message, "--scene needs a value, not an empty one");
}

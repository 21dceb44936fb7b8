#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// What the desktop build is asked to do on its command line.
struct LaunchOptions {
    bool headless = false;
    int width = 640, height = 960;                     // window pixels
    std::string script;                                // --script FILE (headless)
    std::string writableDir;                           // --writable DIR
    std::string resourceDir;                           // --resources DIR
    std::string language;                              // --lang en|jp
    std::string scene;                                 // --scene NAME
    std::vector<std::pair<std::string, int>> settings; // --setting KEY=VALUE
    // --state FIELD=VALUE, in order; only split here: the game knows its
    // fields and checks names and values before anything starts.
    std::vector<std::pair<std::string, std::string>> states;
    long monkeyEvents = 0; // --monkey N (headless): random input
    long monkeySeed = 0;   // --seed S
    bool stats = false;    // --stats
    // The advert placeholder is drawn only for layout work (--ad-frame);
    // --no-ad-frame is the default, kept for old command lines.
    bool noAdFrame = true;
    bool help = false;
};

// Parses argv. On a bad argument returns nothing and puts a message in error.
std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error);

const char* launchUsage();

} // namespace eng

/*
 * Turns the command line into a LaunchOptions in a single pass, with no file touched and nothing
 * started. Options that take a value fetch it through one shared lambda, which steps the loop past
 * the word it used. The first bad argument ends parsing with an empty result and a message in the
 * caller's error string. Rules that tie options together are checked after the loop, so the order
 * of arguments doesn't matter to them.
 */
#include "engine/platform/LaunchOptions.h"

#include "engine/base/Printable.h"
#include "engine/storage/SettingsFormat.h"

namespace eng {
namespace {

// Adapts the optional-returning parser to an out parameter; on failure out keeps its old value.
bool parseInt(const std::string& text, int& out) {
    std::optional<int> v = settings::parseInt(text);
    if (v) out = *v;
    return v.has_value();
}

// Splits at the first 'x', so "1080x1920" gives w = 1080 and h = 1920. Either number may already
// be stored when this returns false, so the caller must drop both on failure.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    // Both sides must lie in 16 to 8192, ends included, which also turns away zero and negative
    // sizes.
    return w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

} // namespace

const char* launchUsage() {
    return "usage: littlesips [--headless] [--size WxH] [--script FILE] [--writable DIR]\n"
           "                  [--resources DIR] [--lang en|jp] [--scene NAME]\n"
           "                  [--setting KEY=VALUE]... [--state FIELD=VALUE]... [--stats]\n"
           "                  [--ad-frame]\n"
           "       littlesips --headless --monkey EVENTS [--seed S] [--scene NAME] [...]\n";
}

std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the word after the current option. It captures i by reference and advances it,
        // so the loop doesn't read that word as an option of its own; on failure i and out stay as
        // they were.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // An empty value is a slip (an unset shell variable), never a choice.
            if (args[i + 1].empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--ad-frame") {
            o.noAdFrame = false;
        } else if (a == "--no-ad-frame") {
            o.noAdFrame = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets the flag: parsing goes on, so a bad argument after --help is still an
            // error.
            o.help = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "bad --size " + printable(v) + " (expected WxH, e.g. 1080x1920)";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--writable") {
            if (!value(o.writableDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resourceDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--monkey" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            const bool monkey = a == "--monkey";
            // A monkey count of 0 is refused because monkeyEvents == 0 means no monkey run; a seed
            // of 0 is valid.
            if (!parseInt(v, n) || n < (monkey ? 1 : 0)) {
                error = "bad " + a + " " + printable(v) +
                        (monkey ? " (expected a number of events, 1 or more)" : " (expected a number, 0 or more)");
                return std::nullopt;
            }
            (monkey ? o.monkeyEvents : o.monkeySeed) = n;
        } else if (a == "--lang") {
            if (!value(o.language)) return std::nullopt;
            if (o.language != "en" && o.language != "jp") {
                error = "bad --lang " + printable(o.language) + " (en or jp)";
                return std::nullopt;
            }
        } else if (a == "--setting") {
            if (!value(v)) return std::nullopt;
            auto eq = v.find('=');
            int n = 0;
            // A key the store cannot hold would be dropped without a word.
            if (eq == std::string::npos || !settings::isValidKey(v.substr(0, eq)) || !parseInt(v.substr(eq + 1), n)) {
                error = "bad --setting " + printable(v) + " (expected KEY=INTEGER)";
                return std::nullopt;
            }
            o.settings.emplace_back(v.substr(0, eq), n);
        } else if (a == "--state") {
            if (!value(v)) return std::nullopt;
            auto eq = v.find('=');
            // Neither side may be empty. Only the first '=' splits, so "a=b=c" becomes field "a"
            // with value "b=c".
            if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) {
                error = "bad --state " + printable(v) + " (expected FIELD=VALUE)";
                return std::nullopt;
            }
            o.states.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            error = "unknown argument " + printable(a);
            return std::nullopt;
        }
    }
    // Kept out of the loop so that "--script f --headless" passes as well as the reverse.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    if (o.monkeyEvents > 0 && !o.headless) {
        error = "--monkey needs --headless";
        return std::nullopt;
    }
    if (o.monkeyEvents > 0 && !o.script.empty()) {
        error = "--monkey and --script cannot be used together";
        return std::nullopt;
    }
    return o;
}

} // namespace eng

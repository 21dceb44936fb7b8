/*
 * Turns the text of a script into a list of Commands and runs none of them. parse() takes the
 * source line by line, cuts off the comment, splits the rest into words and lets the first word
 * choose a branch. The branch checks the argument count and ranges before it fills in the Command,
 * which also carries its line number for later error messages. Arguments that may be either a
 * point or a picture go through readTarget(), which moves a word index along so that the caller
 * can see what is left over. No state outlives a call.
 */
#include "engine/platform/driver/Script.h"

#include "engine/base/Printable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng::script {
namespace {

// Accepts a word only if the whole of it is a finite number: "12px" stops strtod before the end,
// "1e999" sets errno, and "inf" passes both tests but not isfinite.
bool toNumber(const std::string& t, double& out) {
    if (t.empty()) return false;
    // strtod sets errno on a range error but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out);
}

// Waits and drags beyond an hour are typos; the bound also keeps the frame
// count and float conversions well inside their ranges.
constexpr double kMaxSeconds = 3600;
// Window points: far off screen is allowed, past float range is not.
constexpr double kMaxCoordinate = 1e6;

// The range test must come second, since out holds the parsed value only after toNumber has
// succeeded.
bool toSeconds(const std::string& t, double& out) { return toNumber(t, out) && out >= 0 && out <= kMaxSeconds; }

bool isNumber(const std::string& t) {
    double d;
    return toNumber(t, d);
}

// Reads one target starting at tokens[i]; advances i.
bool readTarget(const std::vector<std::string>& tok, std::size_t& i, Target& t) {
    if (i >= tok.size()) return false;
    // The first word alone decides the kind of target. "100 star.png" is therefore a broken point
    // and fails; it does not fall back to a picture named 100.
    if (isNumber(tok[i])) {
        double x, y;
        if (i + 1 >= tok.size() || !toNumber(tok[i], x) || !toNumber(tok[i + 1], y)) return false;
        // Checked while still double, before the narrowing to float below.
        if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) return false;
        t.byImage = false;
        t.point = Vec2(static_cast<float>(x), static_cast<float>(y));
        i += 2;
        return true;
    }
    // Any word that is not a number is taken as a picture name, keywords included: "tap finger 2"
    // aims at a picture called finger and then fails on the leftover 2.
    t.byImage = true;
    t.image = tok[i++];
    return true;
}

// Words are separated by runs of whitespace and there is no quoting, so a file or picture name
// with a space cannot be written. A carriage return counts as whitespace, so CRLF scripts read the
// same.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

} // namespace

std::optional<std::vector<Command>> parse(const std::string& source, ParseError& error) {
    std::vector<Command> commands;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    // Returns nullopt so that a branch can record the error and leave parse() in a single return
    // statement.
    auto fail = [&](const std::string& msg) {
        error.line = lineNo;
        error.message = msg;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNo;
        auto hash = raw.find('#');
        // A # starts a comment even in the middle of a word, so names containing one are cut
        // short.
        if (hash != std::string::npos) raw.erase(hash);
        auto tok = split(raw);
        if (tok.empty()) continue;
        const std::string& name = tok[0];
        Command c{};
        c.line = lineNo;
        // Words after the command name. The branches below test this before reading tok[1] and
        // beyond, and rely on || stopping early.
        const std::size_t argc = tok.size() - 1;
        double d = 0;

        if (name == "wait") {
            if (argc != 1 || !toSeconds(tok[1], d)) return fail("wait needs one number of seconds from 0 to 3600");
            c.op = Op::Wait;
            c.seconds = static_cast<float>(d);
        } else if (name == "tap" || name == "down" || name == "move" || name == "up") {
            c.op = name == "tap" ? Op::Tap : name == "down" ? Op::Down : name == "move" ? Op::Move : Op::Up;
            std::size_t i = 1;
            if (!readTarget(tok, i, c.from)) return fail(name + " needs X Y or IMAGE");
            // A second finger for multi-touch: "down 100 200 finger 2".
            if (i + 2 <= tok.size() && tok[i] == "finger" && toNumber(tok[i + 1], d) && d == std::floor(d) && d >= 1 &&
                d <= kMaxFingers) {
                // The cast is exact because d is known to be whole and from 1 to 10. With "finger
                // 1.5" or "finger 11" the index stays on the word finger, and the leftover check
                // below rejects the line.
                c.finger = static_cast<int>(d);
                i += 2;
            }
            // Must be the last word. A tap cannot take it, because its press and release are
            // played with a frame after each.
            if (name != "tap" && i + 1 == tok.size() && tok[i] == "nowait") {
                c.sameFrame = true;
                ++i;
            }
            if (i != tok.size())
                return fail(name + " needs X Y or IMAGE, then optionally finger 1 to 10" +
                            (name == "tap" ? "" : ", then optionally nowait"));
        } else if (name == "drag") {
            c.op = Op::Drag;
            std::size_t i = 1;
            // Targets take one or two words, so the place of the seconds varies: in "drag 10 20
            // star.png 0.5" the index goes 1, 3, 4, and word 4 has to be the last.
            if (!readTarget(tok, i, c.from) || !readTarget(tok, i, c.to) || i + 1 != tok.size() ||
                !toSeconds(tok[i], d))
                return fail("drag needs A B SECONDS (A and B each X Y or IMAGE, seconds from 0 to 3600)");
            c.seconds = static_cast<float>(d);
        } else if (name == "tilt") {
            if (argc != 3) return fail("tilt needs X Y Z");
            c.op = Op::Tilt;
            for (int k = 0; k < 3; ++k)
                if (!toNumber(tok[k + 1], c.tilt[k])) return fail("tilt needs three numbers");
        } else if (name == "key") {
            if (argc != 1 || (tok[1] != "back" && tok[1] != "menu")) return fail("key needs back or menu");
            c.op = tok[1] == "back" ? Op::KeyBack : Op::KeyMenu;
        } else if (name == "scene") {
            if (argc != 0) return fail("scene takes no argument");
            c.op = Op::Scene;
        } else if (name == "state") {
            if (argc != 0) return fail("state takes no argument");
            c.op = Op::State;
        } else if (name == "stats") {
            if (argc != 0) return fail("stats takes no argument");
            c.op = Op::Stats;
        } else if (name == "layout") {
            if (argc != 0) return fail("layout takes no argument");
            c.op = Op::Layout;
        } else if (name == "shot") {
            if (argc != 1) return fail("shot needs a FILE");
            c.op = Op::Shot;
            c.text = tok[1];
        } else if (name == "expect") {
            if (argc < 1) return fail("expect needs scene, state, visible or hidden");
            const std::string& what = tok[1];
            if (what == "scene" && argc == 2) {
                c.op = Op::ExpectScene;
                c.text = tok[2];
            } else if (what == "state" && argc == 3) {
                c.op = Op::ExpectState;
                c.text = tok[2];
                c.value = tok[3];
            } else if ((what == "visible" || what == "hidden") && argc == 2) {
                c.op = what == "visible" ? Op::ExpectVisible : Op::ExpectHidden;
                c.text = tok[2];
            } else {
                return fail(
                    "expect scene NAME | expect state FIELD VALUE | expect visible IMAGE | expect hidden IMAGE");
            }
        } else if (name == "context" || name == "background" || name == "foreground") {
            // The platform's part: the GL context taken away, the app sent away and back.
            if (name == "context" && (argc != 1 || tok[1] != "lose")) return fail("context needs lose");
            if (name != "context" && argc != 0) return fail(name + " takes no argument");
            c.op = name == "context" ? Op::ContextLose : name == "background" ? Op::Background : Op::Foreground;
        } else if (name == "packages") {
            if (argc != 2 || (tok[1] != "coming" && tok[1] != "fail" && tok[1] != "arrive"))
                return fail("packages needs coming, fail or arrive, then a SCENE");
            // The runner compares this word with the same three and ignores others, so a new one
            // has to be added in both places.
            c.op = Op::Packages;
            c.text = tok[1];
            c.value = tok[2];
        } else {
            return fail("unknown command " + printable(name));
        }
        commands.push_back(std::move(c));
    }
    // A script with nothing but blanks and comments gives an empty list, not nullopt, and the
    // runner ends it with code 0.
    return commands;
}

} // namespace eng::script

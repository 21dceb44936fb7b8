/*
 * Plays a parsed script against the running program, feeding input to the engine's dispatchers and
 * drawing frames through the host's callbacks. begin() loads the commands and advance() plays them
 * in slices, calling step() for one event with its frame; step() hands commands that take no time
 * to instant(). The place in the script is kept in index_ and piece_, so a long wait or drag can
 * be spread over several calls to advance(). The result is an exit code: 0 at the end of the
 * script, 1 for a failed command, 2 for a script that could not be loaded, or the host's own stop
 * code.
 */
#include "engine/platform/driver/ScriptRunner.h"

#include "engine/base/FrameClock.h"
#include "engine/base/Printable.h"
#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/driver/LayoutReport.h"
#include "engine/platform/driver/NodeFinder.h"
#include "engine/platform/driver/ScriptedPackages.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cxxabi.h>
#include <limits>
#include <memory>
#include <sstream>
#include <typeinfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {
// Touch ids start here at 0 while scripts count fingers from 1; step() does the conversion.
constexpr int kFinger = 0;

// The runner's scripted packages as the installed source; shared, so that
// a source put in its place later leaves the runner nothing dangling.
class SharedPackages : public ResourcePackages::Source {
public:
    explicit SharedPackages(std::shared_ptr<ScriptedPackages> scripted) : scripted_(std::move(scripted)) {}
    PackageState state(const std::string& scene) override { return scripted_->state(scene); }
    void request(const std::string& scene) override { scripted_->request(scene); }

private:
    std::shared_ptr<ScriptedPackages> scripted_;
};

// An event delivered between frames is work of the frame after it.
template <class F>
void dispatch(F&& deliver) {
    // Has to be a named object so that it lives until deliver() has returned; a temporary would be
    // gone before the event is handled.
    FrameClock::Input input;
    deliver();
}
} // namespace

std::string unqualifiedClassName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colon = name.rfind("::");
    // Keeps what follows the last "::", so game::MenuScene becomes MenuScene; a name without a
    // namespace is returned whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

ScriptRunner::ScriptRunner(DriverHost host, std::ostream& out, std::ostream& err)
    : host_(std::move(host)), out_(out), err_(err) {}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        host_.frame();
        if (host_.lastFrame) stats_.add(host_.lastFrame());
    }
}

// Gives back 1, the exit code of a failed command, so callers can report and stop in one
// statement.
int ScriptRunner::fail(int line, const std::string& message) {
    err_ << "script line " << line << ": " << message << std::endl;
    return 1;
}

// Pictures are looked up when the command plays, not when the script is parsed, so the point is
// where the node is at that moment. On failure the message is already printed, where is untouched
// and the caller only has to return 1.
bool ScriptRunner::resolve(const script::Target& t, Vec2& where, int line) {
    if (!t.byImage) {
        where = t.point;
        return true;
    }
    Node* root = host_.searchRoot ? host_.searchRoot() : nullptr;
    Node* n = findTopmostVisibleImage(root, t.image, Director::instance().getWinSize());
    if (!n) {
        fail(line, "no visible node shows " + printable(t.image));
        return false;
    }
    where = worldCentre(n);
    return true;
}

int ScriptRunner::run(const std::vector<script::Command>& commands) {
    begin(commands);
    return *advance(std::numeric_limits<int>::max());
}

// Keeps its own copy of the commands, since they must last across calls to advance(). The frame
// statistics and scripted packages are not reset and carry over into the next script.
void ScriptRunner::begin(std::vector<script::Command> commands) {
    commands_ = std::move(commands);
    index_ = 0;
    piece_ = 0;
    exitCode_.reset();
}

// Returns nullopt when the script is unfinished and the caller should call again, otherwise the
// exit code. Once set, the code is kept, and further calls return it without playing anything.
std::optional<int> ScriptRunner::advance(int maxFrames) {
    int drawn = 0;
    while (!exitCode_) {
        // Tested before the frame budget, so a script whose last command uses up the budget ends
        // in this call and not in the next one.
        if (index_ >= commands_.size()) {
            exitCode_ = 0;
            break;
        }
        // Only pieces that drew count against the budget. step() draws at most one frame, so the
        // limit is not overrun, and commands that take no time run free until it is reached.
        if (drawn >= maxFrames) return std::nullopt;
        if (host_.held && host_.held()) return std::nullopt;
        if (const int stop = host_.stopCode ? host_.stopCode() : 0) {
            exitCode_ = stop;
            break;
        }
        bool drew = false;
        if (auto code = step(drew)) exitCode_ = code;
        if (drew) ++drawn;
    }
    return exitCode_;
}

// The next piece of the current command: an event and one frame, or a whole
// command that takes no time. A command that stops the script gives its code.
std::optional<int> ScriptRunner::step(bool& drewFrame) {
    using script::Op;
    auto& touches = TouchDispatcher::instance();
    const script::Command& c = commands_[index_];
    // Script finger 1 becomes id 0 and finger 10 becomes id 9.
    const int finger = kFinger + c.finger - 1;
    auto frame = [&] {
        frames(1);
        drewFrame = true;
    };
    auto done = [&] {
        ++index_;
        piece_ = 0;
    };
    switch (c.op) {
    case Op::Wait:
        // The length is fixed on the first piece and rounded to whole frames: with frames of 1/60
        // s, 0.5 s gives 30. A wait under half a frame gives 0 and is done below without drawing.
        if (piece_ == 0) pieces_ = static_cast<int>(std::lround(c.seconds / kFrame));
        if (piece_ < pieces_) {
            frame();
            ++piece_;
        }
        if (piece_ >= pieces_) done();
        return std::nullopt;
    case Op::Tap:
        if (piece_ == 0) {
            // Resolved only for the press. The release reuses from_, so it lands on the same point
            // even if the node has moved during the frame between them.
            if (!resolve(c.from, from_, c.line)) return 1;
            dispatch([&] { touches.touchDown(finger, from_); });
            frame();
            piece_ = 1;
        } else {
            dispatch([&] { touches.touchUp(finger, from_); });
            frame();
            done();
        }
        return std::nullopt;
    case Op::Down:
    case Op::Move:
    case Op::Up:
        if (!resolve(c.from, from_, c.line)) return 1;
        if (c.op == Op::Down) dispatch([&] { touches.touchDown(finger, from_); });
        if (c.op == Op::Move) dispatch([&] { touches.touchMove(finger, from_); });
        if (c.op == Op::Up) dispatch([&] { touches.touchUp(finger, from_); });
        // With nowait nothing is drawn and drewFrame stays false, so advance() goes straight on to
        // the next command before any frame.
        if (!c.sameFrame) frame();
        done();
        return std::nullopt;
    case Op::Drag:
        if (piece_ == 0) {
            // Both ends are found before the finger goes down, so a missing picture does not leave
            // a touch held.
            if (!resolve(c.from, from_, c.line) || !resolve(c.to, to_, c.line)) return 1;
            // At least one move, so that even a drag of 0 seconds reaches its end point before the
            // release.
            pieces_ = std::max(1, static_cast<int>(std::lround(c.seconds / kFrame)));
            dispatch([&] { touches.touchDown(kFinger, from_); });
            frame();
            piece_ = 1;
        } else if (piece_ <= pieces_) {
            // With pieces_ at 4, piece 0 presses, pieces 1 to 4 move to 1/4, 2/4, 3/4 and 4/4 of
            // the way, and piece 5 releases: six frames in all. The cast keeps this from being an
            // integer division, which would give 0 until the last move.
            float f = static_cast<float>(piece_) / pieces_;
            dispatch([&] { touches.touchMove(kFinger, from_ + (to_ - from_) * f); });
            frame();
            ++piece_;
        } else {
            dispatch([&] { touches.touchUp(kFinger, to_); });
            frame();
            done();
        }
        return std::nullopt;
    default: break;
    }
    // Moves on before the command runs. The reference c stays valid because only the index
    // changes, not the list.
    done();
    return instant(c);
}

// The commands that take no time.
std::optional<int> ScriptRunner::instant(const script::Command& c) {
    using script::Op;
    switch (c.op) {
    case Op::Tilt:
        // No frame is drawn here, so the sample takes effect in whichever frame comes next.
        dispatch([&] {
            Accelerometer::instance().deliver({c.tilt[0], c.tilt[1], c.tilt[2], Director::instance().totalTime()});
        });
        break;
    case Op::KeyBack: dispatch([] { KeypadDispatcher::instance().dispatchBack(); }); break;
    case Op::KeyMenu: dispatch([] { KeypadDispatcher::instance().dispatchMenu(); }); break;
    case Op::Scene: out_ << "scene " << (host_.sceneName ? host_.sceneName() : std::string()) << std::endl; break;
    case Op::State:
        if (host_.state)
            for (const auto& [k, v] : host_.state()) out_ << k << "=" << v << std::endl;
        break;
    case Op::Stats: out_ << formatStatsLine(stats_.take()) << std::endl; break;
    case Op::Layout:
        for (const LayoutEntry& e :
             layoutEntries(host_.searchRoot ? host_.searchRoot() : nullptr, Director::instance().getWinSize()))
            out_ << formatLayoutLine(e) << '\n';
        // One flush for the whole list, in place of one per line as std::endl would do.
        out_.flush();
        break;
    case Op::Shot:
        // A host that cannot take screenshots fails the command, so a script does not carry on as
        // if the file had been written.
        if (!host_.screenshot || !host_.screenshot(c.text)) return fail(c.line, "could not save " + printable(c.text));
        break;
    case Op::ExpectScene: {
        std::string now = host_.sceneName ? host_.sceneName() : std::string();
        if (now != c.text) return fail(c.line, "expected scene " + printable(c.text) + ", running " + now);
        break;
    }
    case Op::ExpectState: {
        // Values are compared as text, so 5 and 5.0 differ. An unknown field, or a host that
        // reports no state, is a failure of its own and not a mismatch.
        bool found = false;
        if (host_.state)
            for (const auto& [k, v] : host_.state())
                if (k == c.text) {
                    found = true;
                    if (v != c.value) return fail(c.line, "expected " + k + "=" + printable(c.value) + ", got " + v);
                }
        if (!found) return fail(c.line, "no state field " + printable(c.text));
        break;
    }
    case Op::ExpectVisible:
    case Op::ExpectHidden: {
        Node* root = host_.searchRoot ? host_.searchRoot() : nullptr;
        // Looks for any visible node with the picture, so hidden also passes when no node shows
        // that picture at all.
        bool visible = findTopmostVisibleImage(root, c.text, Director::instance().getWinSize()) != nullptr;
        if (c.op == Op::ExpectVisible && !visible) return fail(c.line, printable(c.text) + " is not visible");
        if (c.op == Op::ExpectHidden && visible) return fail(c.line, printable(c.text) + " is visible");
        break;
    }
    case Op::ContextLose:
        if (!host_.loseContext) return fail(c.line, "context lose needs a GL context");
        if (!host_.loseContext()) return fail(c.line, "no new GL context after the loss");
        break;
    case Op::Background:
        // Without a callback this does nothing and the script goes on, unlike context lose, which
        // fails.
        if (host_.background) host_.background();
        break;
    case Op::Foreground:
        if (host_.foreground) host_.foreground();
        break;
    case Op::Packages:
        // Installed at the first packages command, so a script without one leaves the current
        // source alone. Later commands change the same object, which the installed source shares.
        if (!packages_) {
            packages_ = std::make_shared<ScriptedPackages>();
            ResourcePackages::instance().setSource(std::make_unique<SharedPackages>(packages_));
        }
        if (c.text == "coming") packages_->coming(c.value);
        if (c.text == "fail") packages_->fail(c.value);
        if (c.text == "arrive") packages_->arrive(c.value);
        break;
    default: break;
    }
    return std::nullopt;
}

namespace {

// Reads a script of at most kMaxScriptBytes; a missing, unreadable or
// oversized file, or anything that is not a regular file (a folder, a
// device such as /dev/zero, a FIFO that might never end), says why on err.
std::optional<std::string> readScriptText(const std::string& path, std::ostream& err) {
    const std::string shown = printable(path);
    // Not blocking: a FIFO without a writer would hold the open forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        err << "cannot read script " << shown << ": " << std::strerror(errno) << std::endl;
        return std::nullopt;
    }
    // Closes the file on every way out below. It is created only after open has succeeded, so it
    // never holds a negative descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        err << "cannot read script " << shown << ": " << std::strerror(errno) << std::endl;
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        err << "script " << shown << " is a folder, not a file" << std::endl;
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        err << "script " << shown << " is not a regular file" << std::endl;
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        err << "script " << shown << " is larger than " << (kMaxScriptBytes >> 20) << " MB" << std::endl;
        return std::nullopt;
    };
    // Refuses a file already known to be too large before the buffer is allocated.
    if (info.st_size > static_cast<off_t>(kMaxScriptBytes)) return tooLarge();
    // Read one byte past the limit, so a file that grew meanwhile is caught.
    std::string text(kMaxScriptBytes + 1, '\0');
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, or be interrupted by a signal, so it repeats
    // until the end of the file or a full buffer.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err << "cannot read script " << shown << ": " << std::strerror(errno) << std::endl;
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxScriptBytes) return tooLarge();
    // Drops the unused zero bytes, which would otherwise reach the parser as part of the script.
    text.resize(got);
    return text;
}

} // namespace

std::optional<std::vector<script::Command>> loadScriptFile(const std::string& path, std::ostream& err) {
    std::optional<std::string> text = readScriptText(path, err);
    if (!text) return std::nullopt;
    script::ParseError pe;
    auto commands = script::parse(*text, pe);
    // Printed as path:line: message, the form that many editors can jump to.
    if (!commands) err << printable(path) << ":" << pe.line << ": " << pe.message << std::endl;
    return commands;
}

int runScriptFile(const std::string& path, DriverHost host, std::ostream& out, std::ostream& err) {
    auto commands = loadScriptFile(path, err);
    // Told apart from 1, a command that failed while playing. The whole script is loaded before
    // the runner exists, so a bad line near the end stops it before any input is sent.
    if (!commands) return 2;
    ScriptRunner runner(std::move(host), out, err);
    return runner.run(*commands);
}

} // namespace eng

// bench_restore [--size WxH] [SCRIPT...]: plays driver scripts headless
// (default: the studio over the display, and the cola, ice-cream and ice-pop
// chains of tests/context/cases, at 1080x1920) and times every `context
// lose` in them: the new context made and everything restored in it, then
// the first frame after (which uploads the pictures decoded again). Before
// each loss it prints what the engine keeps to restore at all times: pixels
// of textures made at run time and the render targets' journals (their
// copies and drawings), and the GL storage the scene holds.
#include "backends/desktop/DesktopShell.h"
#include "engine/director/Director.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/render/GLContextLoss.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "shell/AppDelegate.h"
#include "shell/state/SharedStateFields.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
double mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

struct Script {
    std::string path;
    std::vector<std::string> args;
    std::vector<eng::script::Command> commands;
};

bool load(const std::string& path, Script& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << std::endl;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string line;
    std::istringstream lines(text.str());
    while (std::getline(lines, line))
        if (line.rfind("#args: ", 0) == 0) {
            std::istringstream words(line.substr(7));
            for (std::string w; words >> w;) out.args.push_back(w);
        }
    eng::script::ParseError error;
    auto commands = eng::script::parse(text.str(), error);
    if (!commands) {
        std::cerr << path << ":" << error.line << ": " << error.message << std::endl;
        return false;
    }
    out.path = path;
    out.commands = std::move(*commands);
    return true;
}

// One script in a game of its own: each one's --scene and --setting apply.
int play(const Script& script, const std::string& size, FILE* results) {
    char scratch[] = "/tmp/bench_restore.XXXXXX";
    if (!mkdtemp(scratch)) return 3;
    const fs::path work(scratch);
    fs::create_directories(work / "writable");
    setenv("XDG_PICTURES_DIR", (work / "pictures").c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    std::vector<std::string> args{"--headless", "--size", size, "--writable", (work / "writable").string()};
    args.insert(args.end(), script.args.begin(), script.args.end());
    std::string error;
    auto options = eng::parseLaunchOptions(args, error);
    if (!options) {
        std::cerr << error << std::endl;
        return 2;
    }
    AppDelegate app;
    app.initInstance();
    if (!options->scene.empty()) app.setFirstSceneName(options->scene.c_str());
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    const std::string name = fs::path(script.path).stem().string();
    eng::RunHooks hooks;
    hooks.state = SharedStateFields::list;
    hooks.beforeLaunch = [&] { desktop::installDesktopShell(*options); };
    hooks.driver = [&](eng::DriverHost& host) {
        eng::DriverHost timed = host;
        bool lost = false;
        int losses = 0;
        timed.loseContext = [&] {
            std::fprintf(results,
                         "%s loss %d in %s: kept_mb=%.2f (texture_pixels_mb=%.2f target_journals_mb=%.2f) "
                         "gl_storage_mb=%.1f",
                         name.c_str(), ++losses, host.sceneName().c_str(), mb(eng::gl::restoreKeptBytes()),
                         mb(eng::Texture2D::keptBytes()), mb(eng::RenderTexture::keptBytes()),
                         mb(eng::Texture2D::liveBytes()));
            const Clock::time_point t = Clock::now();
            const bool ok = host.loseContext();
            glFinish();
            std::fprintf(results, " restore_ms=%.1f", msSince(t));
            lost = true;
            return ok;
        };
        timed.frame = [&] {
            const Clock::time_point t = Clock::now();
            host.frame();
            if (lost) std::fprintf(results, " first_frame_ms=%.1f\n", msSince(t));
            lost = false;
        };
        eng::ScriptRunner runner(timed, quiet, std::cerr);
        return runner.run(script.commands);
    };
    const int code = eng::runDesktop(app, *options, hooks);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    std::string size = "1080x1920";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) size = argv[++i];
        else paths.push_back(a);
    }
    if (paths.empty())
        for (const char* c : {"studio_stroke", "cola_chain", "icecream_chain", "icepop_chain"})
            paths.push_back(std::string(LS_BENCH_RESTORE_CASES) + "/" + c + ".txt");
    // The figures go to standard output; what the game prints there is dropped.
    FILE* results = fdopen(dup(STDOUT_FILENO), "w");
    if (!std::freopen("/dev/null", "w", stdout)) return 3;
    std::fflush(results);
    // A game a script, each in a process of its own: the engine's singletons start afresh.
    for (const std::string& path : paths) {
        Script s;
        if (!load(path, s)) return 2;
        const pid_t child = fork();
        if (child < 0) return 3;
        if (child == 0) {
            const int code = play(s, size, results);
            std::fflush(results);
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "in " << path << std::endl;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
        }
    }
    std::fclose(results);
    return 0;
}

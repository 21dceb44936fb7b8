// bench_scenes [--size WxH] [--check] [--verbose] [--frames MS] [SCRIPT...]: plays the
// chain scripts (default: every .txt of bench/scenes/chains, by name) one after
// the other in one headless run of the game, as the driver plays its
// scripts, and prints a line a scene visit:
//   scene=CHAIN/NAME frames=N cpu_ms_median=X cpu_ms_worst=Y build_ms=B
//   draw_calls_max=D quads_max=Q textures_mb=T
// CPU is the main thread's work of a frame as the driver's `stats` counts
// it (input handled before the frame, update, visit, draw submission; GPU
// waits and llvmpipe rasterising a render target as its pass ends left
// out); build is the first frame a scene is shown, in which it
// is built and first drawn (the launch's start menu: from the launch to
// its first drawn frame). Texture memory is every live GL texture after a
// frame: cached pictures, render targets, glyph atlases, and the storage
// of released ones still queued for deletion. A last line sums
// up the run: start-up to the first drawn frame of the start menu (from
// main), the most texture memory at any moment, and the peak RSS.
//
// A script starts on the start menu (one is built afresh when the previous
// script ended elsewhere) unless its comments say `#scene: NAME` (the
// scene's launch builder, as --scene does) with `#state: FIELD=VALUE`
// lines before it. --check exits 1 naming every figure over its budget;
// --frames MS prints each frame that took longer, to standard error, with
// its wall-clock time (GL's own drawing included), each scene visit's
// resident set as it begins, and each frame that raised the peak RSS by a
// megabyte or more since the last one shown.
// Run with LP_NUM_THREADS=0 (bench/scenes/run.sh sets it, and builds the
// release tree first when needed). With llvmpipe, the first draw with a new
// combination of GL state (shader, blending, stencil, target format, the
// kind of texture) compiles a shader variant on the calling thread, some
// 20-60 ms here: most of the slow frames that are not a scene's build are
// that (they stay slow with LP_NUM_THREADS=1, where rasterising moves to
// another thread, and come once per run).
#include "SceneTally.h"

#include "backends/desktop/DesktopShell.h"
#include "engine/base/FrameClock.h"
#include "engine/director/Director.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureDeletions.h"
#include "engine/scene/Scene.h"
#include "shell/AppDelegate.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/Chains.h"
#include "shell/navigation/SceneRegistry.h"
#include "shell/state/SharedStateFields.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Storage of released textures still queued for deletion is GL's until then.
std::size_t textureBytes() { return eng::Texture2D::liveBytes() + eng::TextureDeletions::queuedBytes(); }

// Budgets on the reference machine.
constexpr unsigned kDrawCallsMax = 30;
constexpr double kMedianMsMax = 1.0;
constexpr double kWorstMsMax = 8.0;
constexpr double kTexturesMbMax = 64;
constexpr double kStartupMsMax = 300;
constexpr double kPeakRssMbMax = 160;

constexpr double kMb = 1024.0 * 1024.0;
double textureMb() { return static_cast<double>(textureBytes()) / kMb; }

struct ChainScript {
    std::string path, chain;
    std::string scene;                                       // #scene: start here, not on the start menu
    std::vector<std::pair<std::string, std::string>> states; // #state: FIELD=VALUE
    std::vector<eng::script::Command> commands;
};

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

bool load(const std::string& path, ChainScript& out) {
    auto commands = eng::loadScriptFile(path, std::cerr);
    if (!commands) return false;
    out.path = path;
    out.chain = fs::path(path).stem().string();
    out.commands = std::move(*commands);
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#scene: ", 0) == 0) out.scene = line.substr(8);
        if (line.rfind("#state: ", 0) == 0) {
            const std::string kv = line.substr(8);
            const auto eq = kv.find('=');
            if (eq == std::string::npos) {
                std::cerr << path << ": bad #state: " << kv << std::endl;
                return false;
            }
            out.states.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        }
    }
    return true;
}

std::vector<std::string> defaultScripts() {
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(LS_BENCH_SCENES_DIR))
        if (e.path().extension() == ".txt") paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Puts the script's first scene on stage; its building is work of the
// next frame, as a tap's would be.
bool stage(const ChainScript& s, const std::string& showing) {
    if (s.scene.empty() && showing == Chains::kStartScene) return true;
    eng::FrameClock::Input building;
    GameSharedService::getGameInstance()->resetForNewDrink();
    for (const auto& [field, value] : s.states) {
        std::string why;
        if (!SharedStateFields::set(field, value, why)) {
            std::cerr << s.path << ": bad #state: " << field << "=" << value << " (" << why << ")" << std::endl;
            return false;
        }
    }
    eng::Scene* first =
        s.scene.empty() ? SceneRegistry::build(Chains::kStartScene) : SceneRegistry::buildForLaunch(s.scene);
    if (!first) {
        std::cerr << s.path << ": no scene " << (s.scene.empty() ? Chains::kStartScene : s.scene) << std::endl;
        return false;
    }
    eng::Director::instance().replaceScene(first);
    return true;
}

// The resident set now, from /proc (0 where there is none).
double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The most this process has been resident so far.
double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainStart = Clock::now();
    bool check = false, verbose = false;
    double slowMs = -1;
    std::vector<std::string> launchArgs{"--headless", "--size", "1080x1920"};
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") check = true;
        else if (a == "--verbose") verbose = true;
        else if (a == "--size" && i + 1 < argc) launchArgs[2] = argv[++i];
        else if (a == "--frames" && i + 1 < argc) slowMs = std::atof(argv[++i]);
        else if (a.rfind("--", 0) == 0) {
            std::cerr << "usage: bench_scenes [--size WxH] [--check] [--verbose] [--frames MS] [SCRIPT...]"
                      << std::endl;
            return 2;
        } else paths.push_back(a);
    }
    if (paths.empty()) paths = defaultScripts();
    std::vector<ChainScript> scripts(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (!load(paths[i], scripts[i])) return 2;

    // Saved pictures and album copies go to a scratch folder.
    char scratch[] = "/tmp/bench_scenes.XXXXXX";
    if (!mkdtemp(scratch)) return 3;
    const fs::path work(scratch);
    fs::create_directories(work / "writable");
    setenv("XDG_PICTURES_DIR", (work / "pictures").c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "data").c_str(), 1);
    launchArgs.push_back("--writable");
    launchArgs.push_back((work / "writable").string());
    std::string error;
    auto options = eng::parseLaunchOptions(launchArgs, error);
    if (!options) {
        std::cerr << error << std::endl;
        return 2;
    }

    // The figures go to standard output; what the game prints there (sounds,
    // bridge calls, markers) is dropped unless --verbose.
    FILE* results = fdopen(dup(STDOUT_FILENO), "w");
    if (!verbose && !std::freopen("/dev/null", "w", stdout)) return 3;
    NullBuffer nothing;
    std::ostream quiet(&nothing);

    AppDelegate app;
    app.initInstance();
    SceneTally tally;
    Clock::time_point launchStart;
    double startupMs = 0;
    std::string chain;
    eng::RunHooks hooks;
    hooks.state = SharedStateFields::list;
    hooks.beforeLaunch = [&] {
        desktop::installDesktopShell(*options);
        launchStart = Clock::now();
    };
    hooks.driver = [&](eng::DriverHost& host) {
        // The start menu is built and its first frame drawn by now.
        eng::FrameSample launch = host.lastFrame();
        launch.cpuMs = msSince(launchStart);
        glFinish();
        startupMs = msSince(mainStart);
        // Counted as the first script's start menu being built; its time is
        // start-up's budget, not a frame's.
        chain = scripts.empty() ? "launch" : scripts.front().chain;
        tally.add(chain, host.sceneName(), host.searchRoot(), launch, textureBytes(), false);

        eng::DriverHost timed = host;
        long frameNumber = 0;
        std::size_t visitsSeen = 0;
        double lastPeakShownMb = 0;
        timed.frame = [&] {
            // The driver's frame (a tick, then GL's drawing finished off the
            // clock), with the tick's wall-clock time seen as well.
            const Clock::time_point began = Clock::now();
            eng::Director::instance().tick(eng::ScriptRunner::kFrame);
            const double wallMs = msSince(began);
            glFinish();
            const eng::FrameSample f = host.lastFrame();
            tally.add(chain, host.sceneName(), host.searchRoot(), f, textureBytes());
            ++frameNumber;
            if (slowMs >= 0) {
                if (tally.visits().size() != visitsSeen) {
                    visitsSeen = tally.visits().size();
                    std::fprintf(stderr, "visit %s rss_mb=%.1f textures_mb=%.1f\n", tally.visits().back().label.c_str(),
                                 residentMb(), textureMb());
                }
                // Where the peak grows: the frame, and what GL holds then.
                const double peak = peakRssMb();
                if (peak >= lastPeakShownMb + 1.0) {
                    lastPeakShownMb = peak;
                    std::fprintf(stderr, "peak %ld %s/%s rss_mb=%.1f textures_mb=%.1f\n", frameNumber, chain.c_str(),
                                 host.sceneName().c_str(), peak, textureMb());
                }
            }
            if (slowMs >= 0 && f.cpuMs > slowMs)
                std::fprintf(stderr, "frame %ld %s/%s cpu_ms=%.3f wall_ms=%.3f draw_calls=%u quads=%u\n", frameNumber,
                             chain.c_str(), host.sceneName().c_str(), f.cpuMs, wallMs, f.drawCalls, f.quads);
        };
        for (const ChainScript& s : scripts) {
            chain = s.chain;
            if (!stage(s, host.sceneName())) return 2;
            eng::ScriptRunner runner(timed, verbose ? std::cout : quiet, std::cerr);
            if (const int code = runner.run(s.commands)) {
                std::cerr << "in " << s.path << std::endl;
                return code;
            }
        }
        return 0;
    };
    int code = eng::runDesktop(app, *options, hooks);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (code != 0) return code;

    const double peakMb = peakRssMb();
    const double texturesMb = static_cast<double>(tally.textureBytesMax()) / kMb;
    std::vector<std::string> over;
    for (const auto& v : tally.visits()) {
        std::fprintf(results, "%s\n", SceneTally::line(v).c_str());
        if (v.drawCallsMax > kDrawCallsMax) over.push_back(v.label + " draw_calls_max");
        if (v.medianMs() > kMedianMsMax) over.push_back(v.label + " cpu_ms_median");
        // The build frame is one of the frames (but at launch, which is start-up).
        if (v.worstMs() > kWorstMsMax) over.push_back(v.label + " cpu_ms_worst");
    }
    std::fprintf(results, "run scenes=%zu startup_ms=%.1f textures_mb_max=%.1f peak_rss_mb=%.1f\n",
                 tally.visits().size(), startupMs, texturesMb, peakMb);
    std::fflush(results);
    if (texturesMb > kTexturesMbMax) over.push_back("textures_mb_max");
    if (startupMs > kStartupMsMax) over.push_back("startup_ms");
    if (peakMb > kPeakRssMbMax) over.push_back("peak_rss_mb");
    if (!check) return 0;
    for (const auto& what : over) std::cerr << "over budget: " << what << std::endl;
    return over.empty() ? 0 : 1;
}

// The page's side of the web shell: calls into the functions the page's
// script (app/web/loader.js) keeps in Module.littleSips.

#include "backends/web/WebPage.h"
#include "backends/web/WebShell.h"

#include "engine/platform/LaunchOptions.h"

#include <emscripten.h>

#include <memory>

namespace web {
namespace {

// Keeps no state: each method runs its script before returning, and Module.littleSips must exist
// by the first call.
class BrowserPage : public WebPage {
public:
    void askToLeave() override {
        EM_ASM({ Module.littleSips.askToLeave(); });
    }
    bool offerDownload(const std::string& path, const std::string& name) override {
        // The strings cross as pointers that UTF8ToString copies into JavaScript strings during
        // the call, so c_str() need not outlive it.
        return EM_ASM_INT({ return Module.littleSips.offerDownload(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; },
                          path.c_str(), name.c_str()) != 0;
    }
    void offerMail(const std::string& path, const std::string& name) override {
        EM_ASM({ Module.littleSips.offerMail(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(), name.c_str());
    }
};

} // namespace

WebPage& thePage() {
    // Built on first use and kept until exit, so the reference held by WebShellBridge stays valid.
    static BrowserPage page;
    return page;
}

void installWebShell(const eng::LaunchOptions& options) {
    // print stays empty, which sends the announcements to stdout.
    WebShellBridge::Config config;
    config.headless = options.headless;
    config.drawAdFrame = !options.noAdFrame;
    bridge::installShell(std::make_unique<WebShellBridge>(std::move(config), thePage()));
}

} // namespace web

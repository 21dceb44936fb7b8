// bench_label [RELAYOUTS]: the hint bubble's label (font "Aria", 20 points,
// a 220 x 60 box, centred) switching between two English hints and one
// Japanese, as setText does; glyphs are cached after the first round.
// Needs the generated fonts (LS_RESOURCE_DIR or the default resource folder).
#include "engine/base/AutoreleasePool.h"
#include "engine/render/text/Label.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace eng;

int main(int argc, char** argv) {
    const int relayouts = argc > 1 ? std::max(3, std::atoi(argv[1])) : 3000;
    const char* texts[] = {"Pour the beverage into the glass!", "Press the button on the machine",
                           "ジュースを グラスに そそいでね"};
    const auto coldStart = std::chrono::steady_clock::now();
    RefPtr<Label> label(Label::create(texts[0], "Aria", 20, Size(220, 60), TextHAlign::Center, TextVAlign::Center));
    const double coldUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - coldStart).count();
    if (label->getLayout().glyphs.empty()) {
        std::fprintf(stderr, "bench_label: no fonts in the resource folder\n");
        return 1;
    }
    for (const char* t : texts) label->setString(t); // rasterise every glyph once

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < relayouts; ++i) label->setString(texts[i % 3]);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("label_relayouts=%d us_per_relayout=%.2f first_layout_us=%.0f atlas=%dx%d\n", relayouts, us / relayouts,
                coldUs, FontAtlas::shared()->pixels().width(), FontAtlas::shared()->pixels().height());
    label.reset();
    AutoreleasePool::instance().drain();
    return 0;
}

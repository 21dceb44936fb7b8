// shot_diff A.png B.png [TOLERANCE]: exit 0 when the two pictures have the
// same size and no channel differs by more than TOLERANCE (default 1 of
// 255); otherwise 1, naming how far apart they are. 2 on unreadable files.
#include "engine/image/ImageCodec.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: shot_diff A.png B.png [TOLERANCE]" << std::endl;
        return 2;
    }
    const eng::Image a = eng::loadImage(argv[1]), b = eng::loadImage(argv[2]);
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 1;
    if (a.empty() || b.empty()) {
        std::cerr << "shot_diff: cannot read " << (a.empty() ? argv[1] : argv[2]) << std::endl;
        return 2;
    }
    if (a.width != b.width || a.height != b.height || a.channels != b.channels) {
        std::cerr << "shot_diff: " << a.width << "x" << a.height << "x" << a.channels << " against " << b.width << "x"
                  << b.height << "x" << b.channels << std::endl;
        return 1;
    }
    int worst = 0;
    std::size_t off = 0, first = a.pixels.size();
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const int d = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        if (d > tolerance) {
            ++off;
            if (first == a.pixels.size()) first = i;
        }
        if (d > worst) worst = d;
    }
    if (off == 0) return 0;
    const std::size_t pixel = first / static_cast<std::size_t>(a.channels);
    std::cerr << "shot_diff: " << off << " channels differ by more than " << tolerance << " (at most " << worst
              << "), the first at x=" << pixel % static_cast<std::size_t>(a.width)
              << " y=" << pixel / static_cast<std::size_t>(a.width) << std::endl;
    return 1;
}

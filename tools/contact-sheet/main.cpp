// contact-sheet --resources DIR --out DIR [--only FAMILY]
// contact-sheet --resources DIR --out DIR --one TITLE [--tile PIXELS]
// Writes one PNG per family (<out>/<family>.png) for looking the pictures
// over; with --one every picture goes, in file-name order, on one sheet
// <out>/<TITLE>.png (screenshots of a run), in tiles of PIXELS (150).
#include "Families.h"
#include "Pictures.h"
#include "Sheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Returns 0 when done, 1 when reading or writing throws, and 2 for a wrong command line.
int main(int argc, char** argv) {
    fs::path resources, out;
    std::string only, one;
    int tile = 150;
    // The program name plus whole option-value pairs makes argc odd; an even count means an option
    // lacks its value.
    bool bad = argc % 2 == 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--resources") resources = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--only") only = argv[i + 1];
        else if (a == "--one") one = argv[i + 1];
        else if (a == "--tile") tile = std::atoi(argv[i + 1]);
        else bad = true;
    }
    // atoi gives 0 for text that is no number, so the lower tile limit refuses that too.
    if (resources.empty() || out.empty() || bad || tile < 32 || tile > 2048) {
        std::fprintf(stderr, "usage: contact-sheet --resources DIR --out DIR [--only FAMILY]\n"
                             "       contact-sheet --resources DIR --out DIR --one TITLE [--tile PIXELS]\n");
        return 2;
    }
    try {
        // Owns every image. The lists below hold pointers into this vector, so it must stay
        // unchanged until the last sheet is written.
        const std::vector<sheet::Picture> pictures = sheet::collectPictures(resources);
        // Takes precedence over --only: families are not worked out at all on this path.
        if (!one.empty()) {
            std::vector<const sheet::Picture*> all;
            for (const sheet::Picture& p : pictures) all.push_back(&p);
            fs::create_directories(out);
            sheet::writeSheet(one, all, (out / (one + ".png")).string(), tile);
            std::printf("contact-sheet: %zu pictures on %s.png\n", all.size(), one.c_str());
            return 0;
        }
        // Being a map, it also fixes the order in which sheets are written, by family name.
        std::map<std::string, std::vector<const sheet::Picture*>> families;
        for (const sheet::Picture& p : pictures) families[sheet::familyOf(p.name)].push_back(&p);
        fs::create_directories(out);
        for (auto& [family, members] : families) {
            if (!only.empty() && family != only) continue;
            // Sorts only the pointers, so the pictures themselves stay where they are.
            std::sort(members.begin(), members.end(), [](const sheet::Picture* a, const sheet::Picture* b) {
                return sheet::tileOrder(a->name, b->name);
            });
            // No tile size is passed, so these sheets use the default of 150; --tile matters only
            // together with --one.
            sheet::writeSheet(family, members, (out / (family + ".png")).string());
        }
        std::printf("contact-sheet: %zu pictures on %zu sheets\n", pictures.size(), families.size());
    } catch (const std::exception& e) {
        // A sheet that cannot be written ends the run here; sheets finished before it stay in the
        // output folder.
        std::fprintf(stderr, "contact-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}

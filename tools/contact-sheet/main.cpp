// contact-sheet --resources DIR --out DIR [--only FAMILY]
// Writes one PNG per family (<out>/<family>.png) for looking the pictures over.
#include "Families.h"
#include "Pictures.h"
#include "Sheet.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Collects the pictures, groups them by family name and writes a sheet for each group, or just for
// the one named by --only. Returns 2 for unusable arguments, 1 after an exception and 0 otherwise.
int main(int argc, char** argv) {
    fs::path resources, out;
    std::string only;
    // Options are read as pairs of name and value; an unknown name is skipped together with its
    // value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--resources") resources = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--only") only = argv[i + 1];
    }
    // argc includes the program name, so complete pairs make it odd. An even count means that an
    // option lacks its value.
    if (resources.empty() || out.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: contact-sheet --resources DIR --out DIR [--only FAMILY]\n");
        return 2;
    }
    try {
        const std::vector<sheet::Picture> pictures = sheet::collectPictures(resources);
        std::map<std::string, std::vector<const sheet::Picture*>> families;
        // The groups hold pointers into pictures, which therefore must not change or move until
        // the last sheet is written.
        for (const sheet::Picture& p : pictures) families[sheet::familyOf(p.name)].push_back(&p);
        fs::create_directories(out);
        for (auto& [family, members] : families) {
            if (!only.empty() && family != only) continue;
            std::sort(members.begin(), members.end(), [](const sheet::Picture* a, const sheet::Picture* b) {
                return sheet::tileOrder(a->name, b->name);
            });
            sheet::writeSheet(family, members, (out / (family + ".png")).string());
        }
        std::printf("contact-sheet: %zu pictures on %zu sheets\n", pictures.size(), families.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}

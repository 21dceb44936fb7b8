#pragma once

#include "core/Atlas.h"
#include "core/Canvas.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace resgen {

// Where a family's files go. Names are relative to the output folder; one
// Output is shared by all families, so it refuses a name written twice.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    void png(const std::string& name, const Canvas& canvas);
    void jpg(const std::string& name, const Canvas& canvas, int quality = 88);
    void text(const std::string& name, const std::string& contents);
    // Packs the frames into "<list stem>.png" beside the list and writes the list.
    void atlas(const std::string& listName, const std::vector<AtlasFrame>& frames);

    int filesWritten() const { return written_; }
    std::uintmax_t bytesWritten() const { return bytes_; }

private:
    std::string claim(const std::string& name);
    void account(const std::string& path);

    std::filesystem::path root_;
    std::mutex mutex_;
    std::set<std::string> names_;
    std::atomic<int> written_{0};
    std::atomic<std::uintmax_t> bytes_{0};
};

using FamilyFn = void (*)(Output&);

struct Family {
    std::string name;
    FamilyFn draw;
};

bool registerFamily(const char* name, FamilyFn draw);
// Sorted by name, so runs are repeatable.
std::vector<Family> families();

} // namespace resgen

#define RESGEN_CAT2(a, b) a##b
#define RESGEN_CAT(a, b) RESGEN_CAT2(a, b)
#define RESGEN_FAMILY_IMPL(name, fn)                                                                                   \
    static void fn(::resgen::Output& out);                                                                             \
    [[maybe_unused]] static const bool RESGEN_CAT(fn, _registered) = ::resgen::registerFamily(name, &fn);              \
    static void fn([[maybe_unused]] ::resgen::Output& out)
// RESGEN_FAMILY("glasses") { ... out.png("zl_bz_bz_1.png", canvas); ... }
#define RESGEN_FAMILY(name) RESGEN_FAMILY_IMPL(name, RESGEN_CAT(resgenFamily_, __LINE__))

/*
 * Confines paths by comparing normalised text. joinInside builds a path from a relative name,
 * while liesInside judges an absolute one; both leave the verdict to climbsOut.
 */
#include "engine/storage/PathRules.h"

#include <filesystem>
#include <system_error>

namespace eng::paths {

namespace fs = std::filesystem;

namespace {

// Normalising moves any surviving ".." to the front, so the first component is enough: "a/../../b"
// becomes "../b".
bool climbsOut(const fs::path& rel) { return rel.empty() || rel == "." || *rel.begin() == ".."; }

} // namespace

std::string joinInside(const std::string& root, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return {};
    fs::path rel(relative);
    if (rel.is_absolute()) return {};
    fs::path normal = rel.lexically_normal();
    if (climbsOut(normal) || normal.has_root_path()) return {};
    return (fs::path(root) / normal).string();
}

bool liesInside(const std::string& root, const std::string& absolute) {
    if (root.empty() || absolute.find('\0') != std::string::npos) return false;
    fs::path abs(absolute);
    if (!abs.is_absolute()) return false;
    std::string base = fs::path(root).lexically_normal().string();
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // Compares whole components, so /a/bc is not inside /a/b: the relative path is "../bc".
    fs::path rel = abs.lexically_normal().lexically_relative(base);
    return !climbsOut(rel);
}

std::string asFolder(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir.empty() ? "." : dir), ec).lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    // Only the root folder "/" still has its slash here.
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

} // namespace eng::paths

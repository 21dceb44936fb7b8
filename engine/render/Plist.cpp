/*
 * Turns the XML of a property list into a tree of PlistValue and reads geometry strings into
 * vectors, sizes and rectangles. The root element goes to a recursive reader that copies names and
 * text, so the tree outlives the XML document. Lookups answer with a None value or the caller's
 * fallback instead of failing. The geometry parsers share one number scanner and write their
 * output only on success.
 */
#include "engine/render/Plist.h"

#include "engine/storage/FileUtils.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

constexpr int kMaxDepth = 64;

// Geometry strings hold pixel coordinates; far beyond any picture means a
// broken file, and the bound keeps every value finite as a float and once
// transformed.
constexpr double kMaxGeometryValue = 1e6;

// Calls itself for the children of a dict or an array. An unknown tag or too deep an element gives
// a None value, which bounds the recursion: the root has depth 0, and depth 65 is the first
// refused.
PlistValue readValue(const pugi::xml_node& node, int depth) {
    PlistValue v;
    if (depth > kMaxDepth) return v;
    const std::string tag = node.name();
    if (tag == "string" || tag == "date" || tag == "data") {
        v.type = PlistValue::Type::String;
        v.text = node.child_value();
    } else if (tag == "real" || tag == "integer") {
        v.type = tag == "real" ? PlistValue::Type::Real : PlistValue::Type::Integer;
        v.text = node.child_value();
        char* end = nullptr;
        const double d = std::strtod(v.text.c_str(), &end);
        // Text without a number makes strtod return 0, and infinity and NaN become 0 too, so
        // number stays finite.
        v.number = std::isfinite(d) ? d : 0;
    } else if (tag == "true" || tag == "false") {
        v.type = PlistValue::Type::Bool;
        v.number = tag == "true" ? 1 : 0;
    } else if (tag == "dict") {
        v.type = PlistValue::Type::Dict;
        std::string key;
        // Tells an empty key from no key. A value with no key before it is skipped, of two keys in
        // a row the second counts, and a repeated key keeps its last value.
        bool haveKey = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string(child.name()) == "key") {
                key = child.child_value();
                haveKey = true;
            } else if (haveKey) {
                v.dict[key] = readValue(child, depth + 1);
                haveKey = false;
            }
        }
    } else if (tag == "array") {
        v.type = PlistValue::Type::Array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) v.array.push_back(readValue(child, depth + 1));
    }
    return v;
}

// Pulls every number out of a "{{1,2},{3,4}}"-style string.
bool readNumbers(const std::string& text, float* out, int count) {
    int found = 0;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const double d = std::strtod(p, &end);
            if (end == p) return false;
            // The negated <= also refuses NaN, which fails the comparison: "-nan" gets this far. A
            // surplus number stops here before it could be written past the end of out.
            if (!(std::fabs(d) <= kMaxGeometryValue) || found >= count) return false;
            out[found++] = static_cast<float>(d);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

} // namespace

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Static, so the returned reference stays valid and a chained lookup through a missing member
    // ends in None.
    static const PlistValue none;
    if (type != Type::Dict) return none;
    const auto it = dict.find(key);
    return it == dict.end() ? none : it->second;
}

double PlistValue::asNumber(double fallback) const {
    switch (type) {
    case Type::Real:
    case Type::Integer:
    case Type::Bool: return number;
    case Type::String: {
        char* end = nullptr;
        const double d = std::strtod(text.c_str(), &end);
        // A leading number is enough: "12px" gives 12, while "px" gives the fallback.
        return (end != text.c_str() && std::isfinite(d)) ? d : fallback;
    }
    default: return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    if (type == Type::Bool || type == Type::Integer || type == Type::Real) return number != 0;
    // Any other string counts as false; the fallback is not used for strings.
    if (type == Type::String) return text == "true" || text == "YES" || text == "1";
    return fallback;
}

PlistValue parsePlist(const char* data, std::size_t size) {
    if (!data || size == 0) return {};
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8)) return {};
    pugi::xml_node root = doc.child("plist");
    if (!root) return {};
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return readValue(child, 0);
    return {};
}

PlistValue loadPlist(const std::string& fileName) {
    const std::vector<unsigned char> bytes = FileUtils::instance().getFileData(fileName);
    return parsePlist(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool parsePlistVec2(const std::string& text, Vec2& out) {
    float n[2];
    if (!readNumbers(text, n, 2)) return false;
    out = Vec2(n[0], n[1]);
    return true;
}

bool parsePlistSize(const std::string& text, Size& out) {
    float n[2];
    if (!readNumbers(text, n, 2)) return false;
    out = Size(n[0], n[1]);
    return true;
}

bool parsePlistRect(const std::string& text, Rect& out) {
    float n[4];
    if (!readNumbers(text, n, 4)) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

} // namespace eng

#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An Apple XML property list read into memory. Dates and data are kept as
// their text. Reading never throws: malformed input gives an empty root.
struct PlistValue {
    enum class Type { None, String, Real, Integer, Bool, Dict, Array };
    Type type = Type::None;
    std::string text;  // String (and the raw text of Real/Integer)
    double number = 0; // Real, Integer, Bool (0/1)
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;

    bool isDict() const { return type == Type::Dict; }
    // Member of a dict, or a None value.
    const PlistValue& operator[](const std::string& key) const;
    double asNumber(double fallback = 0) const; // numbers, bools and numeric strings
    bool asBool(bool fallback = false) const;
    const std::string& asString() const { return text; }
};

PlistValue parsePlist(const char* data, std::size_t size);
// Through FileUtils; empty root when missing.
PlistValue loadPlist(const std::string& fileName);

// "{x,y}", "{{x,y},{w,h}}" as written in frame lists. False when the text
// does not hold exactly the expected count of finite numbers.
bool parsePlistVec2(const std::string& text, Vec2& out);
bool parsePlistSize(const std::string& text, Size& out);
bool parsePlistRect(const std::string& text, Rect& out);

} // namespace eng

/*
 * Reads and writes members of GameSharedService as text, driven by one table that pairs a name
 * with a member pointer and, for integers, a range. Both list and set walk that table and visit
 * the variant, so the member's type picks the conversion and a new row serves both. They act on
 * the object getGameInstance returns, so a value put in by set shows in the next list.
 */
#include "shell/state/SharedStateFields.h"

#include "engine/storage/SettingsFormat.h"
#include "shell/GameSharedService.h"

#include <optional>
#include <variant>

namespace SharedStateFields {
namespace {

using IntField = int GameSharedService::*;
using FlagField = bool GameSharedService::*;
using NodeField = eng::Node* GameSharedService::*;

// The values a choice can take. Every integer field may also hold 0, its
// value before the player has chosen (and after the replay reset).
struct Range {
    int lo = 0, hi = 0;
};

// The range counts for integer members only; flag and node rows leave it at {0, 0}. An integer row
// written without one would accept nothing but 0.
struct Field {
    const char* name;
    // The three pointer types differ, so the initializer in each table row selects the alternative
    // by itself.
    std::variant<IntField, FlagField, NodeField> member;
    Range range{};
};

// Row order is the order list returns and the unknown-field message prints.
const Field kFields[] = {
    {"creamContainerIndex", &GameSharedService::creamContainerIndex, {0, 7}},
    {"creamFlavourIndex", &GameSharedService::creamFlavourIndex, {0, 19}},
    {"coffeeKind", &GameSharedService::coffeeKind, {10003, 10004}},
    {"coffeeTemperature", &GameSharedService::coffeeTemperature, {10005, 10006}},
    {"smoothieFlavour", &GameSharedService::smoothieFlavour, {0, 3}},
    {"smoothieCupIndex", &GameSharedService::smoothieCupIndex, {1, 16}},
    {"smoothieDrinkImage", &GameSharedService::smoothieDrinkImage},
    {"colaGlassIndex", &GameSharedService::colaGlassIndex, {1, 12}},
    {"drinkImage", &GameSharedService::drinkImage},
    {"juiceGlassIndex", &GameSharedService::juiceGlassIndex, {1, 12}},
    {"juiceDrinkImage", &GameSharedService::juiceDrinkImage},
    {"iceMouldIndex", &GameSharedService::iceMouldIndex, {1, 4}},
    {"iceStickIndex", &GameSharedService::iceStickIndex, {1, 30}},
    {"isFirstShow", &GameSharedService::isFirstShow},
    {"isMusicOn", &GameSharedService::isMusicOn},
    {"drinkKind", &GameSharedService::drinkKind, {GameSharedService::kDrinkCoffee, GameSharedService::kDrinkSmoothie}},
};

// 0 passes even when it lies outside the range: for {10003, 10004} the accepted values are 0,
// 10003 and 10004, while 1 is refused.
bool inRange(int n, Range r) { return n == 0 || (n >= r.lo && n <= r.hi); }

// "1 to 12, or 0 (none chosen yet)"
std::string describe(Range r) {
    // Neighbouring bounds read as a pair, "10003 or 10004"; wider ones as "0 to 7". The note about
    // 0 is added only when lo is above 0, since otherwise the range already covers it.
    std::string text = std::to_string(r.lo) + (r.hi == r.lo + 1 ? " or " : " to ") + std::to_string(r.hi);
    return r.lo > 0 ? text + ", or 0 (none chosen yet)" : text;
}

// Merges several lambdas into one callable. The using line puts their call operators in one
// overload set; without it the call would be ambiguous between the bases.
template <class... F>
struct Visitor : F... {
    using F::operator()...;
};
// Lets Visitor{...} deduce the closure types, which cannot be written out.
template <class... F>
Visitor(F...) -> Visitor<F...>;

std::string names() {
    std::string all;
    for (const Field& f : kFields) all += std::string(all.empty() ? "" : " ") + f.name;
    return all;
}

} // namespace

std::vector<std::pair<std::string, std::string>> list() {
    GameSharedService* s = GameSharedService::getGameInstance();
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field& f : kFields) {
        // std::visit needs the same return type from each lambda, hence the explicit std::string
        // around the literals.
        out.emplace_back(f.name, std::visit(Visitor{
                                                [s](IntField m) { return std::to_string(s->*m); },
                                                [s](FlagField m) { return std::string(s->*m ? "true" : "false"); },
                                                [s](NodeField m) { return std::string(s->*m ? "set" : "none"); },
                                            },
                                            f.member));
    }
    return out;
}

bool set(const std::string& field, const std::string& value, std::string& error) {
    GameSharedService* s = GameSharedService::getGameInstance();
    for (const Field& f : kFields) {
        if (field != f.name) continue;
        return std::visit(Visitor{
                              [&](IntField m) {
                                  // Text that does not parse and a number out of range fail the
                                  // same check, so both give the message with the range.
                                  const std::optional<int> n = eng::settings::parseInt(value);
                                  // Scenes index pictures and tables by these numbers.
                                  const bool ok = n && inRange(*n, f.range);
                                  // The member is assigned only in the else branch, so a refused
                                  // value leaves the old one in place.
                                  if (!ok) error = field + " takes " + describe(f.range);
                                  else s->*m = *n;
                                  return ok;
                              },
                              [&](FlagField m) {
                                  const bool ok = value == "true" || value == "false";
                                  if (!ok) error = field + " takes true or false";
                                  else s->*m = value == "true";
                                  return ok;
                              },
                              [&](NodeField m) {
                                  const bool ok = value == "none";
                                  if (!ok) error = field + " can only be set to none";
                                  else s->*m = nullptr;
                                  return ok;
                              },
                          },
                          f.member);
    }
    // Reached only when no row matched; a known field has already returned from inside the loop.
    error = "no field " + field + "; fields: " + names();
    return false;
}

} // namespace SharedStateFields

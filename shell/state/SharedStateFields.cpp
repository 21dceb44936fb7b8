/*
 * Reads and writes the members of GameSharedService by name, as text. One table pairs each name
 * with a pointer to its member, and the member's type selects how it is printed or parsed. list()
 * walks the whole table, while set() stops at the first matching name and reports a refusal
 * through its error text. Both work on the one shared instance, so a change is seen at once by the
 * rest of the game.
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

// The variant's alternative stands for the field's kind, so no separate type tag has to be kept in
// step with the member.
struct Field {
    const char* name;
    std::variant<IntField, FlagField, NodeField> member;
};

// A new shared field needs only a row here to be listed, set and named in error messages. The row
// order is the order list() prints.
const Field kFields[] = {
    {"creamContainerIndex", &GameSharedService::creamContainerIndex},
    {"creamFlavourIndex", &GameSharedService::creamFlavourIndex},
    {"coffeeKind", &GameSharedService::coffeeKind},
    {"coffeeTemperature", &GameSharedService::coffeeTemperature},
    {"smoothieFlavour", &GameSharedService::smoothieFlavour},
    {"smoothieCupIndex", &GameSharedService::smoothieCupIndex},
    {"smoothieDrinkImage", &GameSharedService::smoothieDrinkImage},
    {"colaGlassIndex", &GameSharedService::colaGlassIndex},
    {"drinkImage", &GameSharedService::drinkImage},
    {"juiceGlassIndex", &GameSharedService::juiceGlassIndex},
    {"juiceDrinkImage", &GameSharedService::juiceDrinkImage},
    {"iceMouldIndex", &GameSharedService::iceMouldIndex},
    {"iceStickIndex", &GameSharedService::iceStickIndex},
    {"isFirstShow", &GameSharedService::isFirstShow},
    {"isMusicOn", &GameSharedService::isMusicOn},
    {"drinkKind", &GameSharedService::drinkKind},
};

// Merges several lambdas into one callable whose overloads std::visit picks from by the pointer's
// type. A new alternative in Field needs a lambda in both visits, or they do not compile.
template <class... F>
struct Visitor : F... {
    using F::operator()...;
};
// Lets Visitor{...} deduce its lambda types, which C++17 does not do by itself for an aggregate.
template <class... F>
Visitor(F...) -> Visitor<F...>;

// Joins the names with single spaces; the empty check keeps a space from leading the text.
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
        // The lambda's result is the result of set(): each one either writes the member and
        // returns true, or fills error and returns false.
        return std::visit(Visitor{
                              [&](IntField m) {
                                  // Parsed into an optional first, so the member keeps its old
                                  // value when the text is no number.
                                  const std::optional<int> n = eng::settings::parseInt(value);
                                  if (!n) error = field + " takes a whole number";
                                  else s->*m = *n;
                                  return n.has_value();
                              },
                              [&](FlagField m) {
                                  // Only these two exact words count: "yes" for isMusicOn gives
                                  // "isMusicOn takes true or false".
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
    // Reached only when no row matched, since a match returns from inside the loop.
    error = "no field " + field + "; fields: " + names();
    return false;
}

} // namespace SharedStateFields

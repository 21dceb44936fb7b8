#pragma once

#include <string>
#include <utility>
#include <vector>

// The shared game state by field name, as text: what the driver's `state`
// prints, and what `--state FIELD=VALUE` sets before the first scene is
// built. Integers are decimal, flags "true" or "false", drink nodes "set"
// or "none" (only "none" can be set: a node cannot come from outside).
namespace SharedStateFields {

// Every field, in declaration order.
std::vector<std::pair<std::string, std::string>> list();

// Sets one field from its text. An unknown field or a value it cannot take
// (an integer outside the choices the game offers, 0 aside) changes nothing
// and returns false, with the reason, naming the range, in error.
bool set(const std::string& field, const std::string& value, std::string& error);

} // namespace SharedStateFields

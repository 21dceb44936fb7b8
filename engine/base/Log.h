#pragma once

#include <functional>
#include <string>

namespace eng {

// The platform log. The game writes a handful of marker lines through it;
// the desktop build prints them to standard output, one a line.
void log(const std::string& line);

// Tests and the driver may capture the lines instead of (or as well as)
// printing them. Pass an empty function to restore the default sink.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace eng

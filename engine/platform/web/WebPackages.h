#pragma once

#include "engine/storage/ResourcePackages.h"

#include <memory>

namespace eng::web {

// The page's package loader (Module.littleSipsPackages) as the source of
// ResourcePackages; a page without one has fetched everything.
std::unique_ptr<ResourcePackages::Source> pagePackages();

} // namespace eng::web

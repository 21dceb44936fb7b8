/*
 * Passes package questions to the source it owns; with none installed, every scene is Ready and a
 * request does nothing, so callers need no check.
 */
#include "engine/storage/ResourcePackages.h"

namespace eng {

ResourcePackages& ResourcePackages::instance() {
    static ResourcePackages packages;
    return packages;
}

void ResourcePackages::setSource(std::unique_ptr<Source> source) { source_ = std::move(source); }

PackageState ResourcePackages::state(const std::string& scene) {
    return source_ ? source_->state(scene) : PackageState::Ready;
}

void ResourcePackages::request(const std::string& scene) {
    if (source_) source_->request(scene);
}

} // namespace eng

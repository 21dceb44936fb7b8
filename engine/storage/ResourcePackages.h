#pragma once

#include <memory>
#include <string>

namespace eng {

enum class PackageState { Ready, Coming, Failed };

// Whether the files a scene needs are here. The browser build fetches them in packages; elsewhere
// everything is always here (no source installed). Main thread only.
class ResourcePackages {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual PackageState state(const std::string& scene) = 0;
        virtual void request(const std::string& scene) = 0;
    };

    static ResourcePackages& instance();
    void setSource(std::unique_ptr<Source> source); // null: everything ready
    PackageState state(const std::string& scene);   // Ready without a source
    void request(const std::string& scene);

private:
    std::unique_ptr<Source> source_;
};

} // namespace eng

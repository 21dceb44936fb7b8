#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sheet {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// One tile's worth: a file or a frame cut out of an atlas, at full size.
struct Picture {
    std::string name; // file path relative to the resources, or the frame name
    Surface image;
};

// PNG or JPEG; null when the file does not decode.
Surface loadImage(const std::filesystem::path& file);

// Every picture file under `root`, and every frame of every frame list
// (rebuilt at its untrimmed size). Atlas textures are left out: their frames
// stand for them.
std::vector<Picture> collectPictures(const std::filesystem::path& root);

} // namespace sheet

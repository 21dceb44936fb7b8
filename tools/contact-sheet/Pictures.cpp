/*
 * Gathers the pictures under a folder as named cairo surfaces: first the frames cut out of
 * atlases, then the loose files. collectPictures() reads the property lists before the images,
 * because they tell which images are atlases and must be left out of the loose files.
 * readFrameList() does the cutting and puts a frame back upright into its untrimmed size. Files
 * ending in .jpg or .jpeg go through libjpeg, others through cairo's PNG reader, and a file that
 * cannot be opened gives a null Surface.
 */
#include "Pictures.h"

#include <jpeglib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <set>

namespace fs = std::filesystem;

namespace sheet {
namespace {

Surface loadJpeg(const fs::path& file) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    // Has to be set between reading the header and starting, so that the loop below can count on
    // three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, info.output_width, info.output_height));
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    std::vector<unsigned char> row(info.output_width * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* line = row.data();
        const unsigned y = info.output_scanline;
        jpeg_read_scanlines(&info, &line, 1);
        // Cairo wants one 32-bit word per pixel with red above green above blue: 255, 128, 0
        // becomes 0xffff8000. `stride` is in bytes, so it is added before the cast.
        auto* px = reinterpret_cast<uint32_t*>(data + y * stride);
        for (unsigned x = 0; x < info.output_width; ++x)
            px[x] = 0xff000000u | (row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
    }
    cairo_surface_mark_dirty(s.get());
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    return s;
}

// "{{x,y},{w,h}}" or "{w,h}" into numbers, in order.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    std::string cur;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') cur += c;
        else if (!cur.empty()) out.push_back(std::stod(cur)), cur.clear();
    }
    if (!cur.empty()) out.push_back(std::stod(cur));
    return out;
}

// In a property list the value is the element right after its key. A missing key or a null dict
// gives an empty string, so this can be called straight on the result of dictOf().
std::string valueOf(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == key) return k.next_sibling().text().get();
    return {};
}

pugi::xml_node dictOf(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == key) return k.next_sibling("dict");
    return {};
}

// A boolean is an empty element, so its name holds the answer and its text is blank. A missing key
// counts as not rotated.
bool isRotated(const pugi::xml_node& dict) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == "rotated") return std::string(k.next_sibling().name()) == "true";
    return false;
}

// Cuts every frame of one list out of its atlas; returns the atlas path.
fs::path readFrameList(const fs::path& list, std::vector<Picture>& out) {
    pugi::xml_document doc;
    if (!doc.load_file(list.c_str())) return {};
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = dictOf(root, "frames");
    if (!frames) return {};
    const fs::path atlasPath = list.parent_path() / valueOf(dictOf(root, "metadata"), "textureFileName");
    Surface atlas = loadImage(atlasPath);
    // The path is returned even though the atlas did not load, so the caller still keeps it out of
    // the loose pictures.
    if (!atlas) return atlasPath;
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node f = k.next_sibling("dict");
        const std::vector<double> r = numbers(valueOf(f, "frame"));
        const std::vector<double> size = numbers(valueOf(f, "sourceSize"));
        std::vector<double> off = numbers(valueOf(f, "offset"));
        if (r.size() != 4 || size.size() != 2) continue;
        if (off.size() != 2) off = {0, 0};
        const bool rotated = isRotated(f);
        const double w = r[2], h = r[3];
        Surface pic(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(size[0]), int(size[1])));
        cairo_t* cr = cairo_create(pic.get());
        // The trimmed rectangle's centre sits `offset` (y up) from the source's centre.
        const double left = (size[0] - w) / 2 + off[0], top = (size[1] - h) / 2 - off[1];
        // A 40 x 60 cut from a 100 x 100 source with offset (5, 10) goes to left 30 + 5 = 35 and
        // top 20 - 10 = 10. The clip keeps the frame's neighbours in the atlas out of the picture.
        cairo_translate(cr, left, top);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        if (rotated) {
            // Stored 90° clockwise: turn it back.
            cairo_translate(cr, 0, h);
            // A turned frame takes up h x w in the atlas. The turn alone would put it above the
            // origin, hence the shift down by h first: the frame's atlas corner (0, 0) lands at
            // (0, h), and (h, 0) at (0, 0).
            cairo_rotate(cr, -3.14159265358979323846 / 2);
        }
        // Set after the transforms, since cairo places a source by the matrix in force at this
        // call. The negative shift brings the frame's corner to the origin.
        cairo_set_source_surface(cr, atlas.get(), -r[0], -r[1]);
        cairo_paint(cr);
        cairo_destroy(cr);
        out.push_back({k.text().get(), std::move(pic)});
    }
    return atlasPath;
}

} // namespace

Surface loadImage(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".jpg" || ext == ".jpeg") return loadJpeg(file);
    Surface s(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo answers a failed read with an error surface, not null, so the status has to be
    // checked.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;
}

std::vector<Picture> collectPictures(const fs::path& root) {
    std::vector<Picture> out;
    std::set<fs::path> atlases;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    // The directory walk has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        if (f.extension() == ".plist") {
            const fs::path atlas = readFrameList(f, out);
            // Stored in canonical form, as in the lookup below, so a list that reaches its atlas
            // through ".." still matches the file found by the walk.
            if (!atlas.empty()) atlases.insert(fs::weakly_canonical(atlas));
        }
    for (const fs::path& f : files) {
        const std::string ext = f.extension().string();
        if (ext != ".png" && ext != ".jpg") continue;
        if (atlases.count(fs::weakly_canonical(f))) continue;
        Surface s = loadImage(f);
        if (s) out.push_back({fs::relative(f, root).string(), std::move(s)});
    }
    return out;
}

} // namespace sheet

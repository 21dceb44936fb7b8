/*
 * Decodes PNG and JPEG pictures into RGBA rows and reads plist files into frame lists or flat
 * key-value maps, using libpng, libjpeg and pugixml directly. Pictures are sent to a decoder by
 * file extension, and both decoders fill the same Image layout. The plist readers share a lookup
 * that relies on each key being followed by its value as a sibling element. Failures come back as
 * false with a reason in error, and the output may by then be partly filled.
 */
#include "Decoders.h"

#include <jpeglib.h>
#include <png.h>
#include <pugixml.hpp>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <regex>

namespace restest {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool decodePng(const std::filesystem::path& file, Image& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = image.message;
        return false;
    }
    // The format has to be set between the two read calls: it makes libpng convert palette, grey
    // or 16-bit files to 8-bit RGBA, and PNG_IMAGE_SIZE below computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

struct JpegError {
    // This must stay the first member: libjpeg hands back a pointer to mgr, and onJpegError casts
    // it to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which exits the process. An error_exit handler must not
// return to the library, so it saves the message and jumps back to the setjmp in decodeJpeg.
void onJpegError(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

bool decodeJpeg(const std::filesystem::path& file, Image& out, std::string& error) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) {
        error = "cannot open";
        return false;
    }
    jpeg_decompress_struct info;
    JpegError err;
    // The error manager and the jump target are in place before jpeg_create_decompress, because
    // that call can already report an error.
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    if (setjmp(err.jump)) {
        error = err.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f.get());
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which picks the defaults, and before decompression starts.
    // Each output pixel then has three bytes, as the row buffer assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = int(info.output_width);
    out.height = int(info.output_height);
    // Filling with 255 makes every pixel opaque, since the loop below writes only the three colour
    // bytes.
    out.rgba.assign(size_t(out.width) * out.height * 4, 255);
    std::vector<unsigned char> row(size_t(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the row number is taken before the
        // call.
        const unsigned y = info.output_scanline;
        unsigned char* line = row.data();
        jpeg_read_scanlines(&info, &line, 1);
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) out.rgba[(size_t(y) * out.width + x) * 4 + c] = row[x * 3 + c];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Returns the text of the element after the first matching key, and hands out the element itself
// through node. A missing key gives an empty string and leaves node untouched; a nested dict has
// no text of its own, so callers that want one look at node instead.
std::string valueOf(const pugi::xml_node& dict, const char* key, pugi::xml_node* node = nullptr) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.text().get()) == key) {
            if (node) *node = k.next_sibling();
            return k.next_sibling().text().get();
        }
    return {};
}

// Collects the integers in a text such as "{{2,3},{40,50}}", which gives 2, 3, 40, 50, and
// succeeds only if there are exactly count of them. A decimal counts as two numbers, so "{1.5,2}"
// fails for a count of 2.
bool ints(const std::string& text, std::vector<int>& out, size_t count) {
    static const std::regex number(R"(-?\d+)");
    out.clear();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi(it->str()));
    return out.size() == count;
}

} // namespace

bool decodePicture(const std::filesystem::path& file, Image& out, std::string& error) {
    const std::string ext = file.extension().string();
    if (ext == ".png") return decodePng(file, out, error);
    if (ext == ".jpg" || ext == ".jpeg") return decodeJpeg(file, out, error);
    error = "not a picture name";
    return false;
}

bool readFrameList(const std::filesystem::path& file, FrameList& out, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames, metadata;
    valueOf(root, "frames", &frames);
    valueOf(root, "metadata", &metadata);
    // A key that was not found leaves a null node, whose name is empty, so absent and wrongly
    // typed entries both end here.
    if (std::string(frames.name()) != "dict" || std::string(metadata.name()) != "dict") {
        error = "no frames or metadata dict";
        return false;
    }
    out.texture = valueOf(metadata, "textureFileName");
    std::vector<int> v;
    // The atlas size is optional here: without a readable one, width and height keep the values
    // they came in with.
    if (ints(valueOf(metadata, "size"), v, 2)) out.width = v[0], out.height = v[1];
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node f = k.next_sibling("dict");
        Frame frame;
        frame.name = k.text().get();
        if (!ints(valueOf(f, "frame"), v, 4)) {
            error = frame.name + ": bad frame rectangle";
            return false;
        }
        frame.x = v[0], frame.y = v[1], frame.w = v[2], frame.h = v[3];
        if (!ints(valueOf(f, "sourceSize"), v, 2)) {
            error = frame.name + ": bad sourceSize";
            return false;
        }
        frame.sourceW = v[0], frame.sourceH = v[1];
        pugi::xml_node rotated;
        valueOf(f, "rotated", &rotated);
        // A plist boolean is an empty element, <true/> or <false/>, so its value is the element's
        // name. A missing key counts as not rotated.
        frame.rotated = std::string(rotated.name()) == "true";
        out.frames.push_back(frame);
    }
    return true;
}

bool readFlatPlist(const std::filesystem::path& file, std::map<std::string, PlistValue>& out, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        error = "no top-level dict";
        return false;
    }
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        const pugi::xml_node v = k.next_sibling();
        // Keeps the element name as the type, so <real>0.5</real> becomes {"real", "0.5"}. A
        // repeated key overwrites the earlier value.
        out[k.text().get()] = {v.name(), v.text().get()};
    }
    return true;
}

} // namespace restest

/*
 * Holds an image as tightly packed RGBA bytes, row after row, and moves it to and from PNG with
 * libpng's simplified API. Loading reads the whole file into memory, decodes it there and only
 * then replaces the texture; saving encodes in memory first and then writes the file. Failures
 * come back as false or an empty string, with a reason in `error` where the caller passed one.
 */
#include "engine/services/texture.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

// Negative sizes become 0. The buffer is sized from width_ and height_, so both must be declared
// before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Four bytes a pixel: in a texture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Texture2D::Fill(Color32 c) {
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

bool Texture2D::LoadImage(std::string_view pngBytes, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, pngBytes.data(), pngBytes.size())) {
        if (error) *error = std::string("not a readable PNG: ") + img.message;
        return false;
    }
    // Makes libpng convert whatever the file holds to 8-bit RGBA; set before PNG_IMAGE_SIZE, which
    // computes the buffer size from it.
    img.format = PNG_FORMAT_RGBA;
    // Refuse sizes that would not fit in memory rather than trust a header from outside.
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
        png_image_free(&img);
        if (error) *error = "PNG size out of range";
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        if (error) *error = std::string("PNG decode failed: ") + img.message;
        png_image_free(&img);
        return false;
    }
    // Nothing of the texture changes before this point, so a failed load leaves the old image
    // whole.
    width_ = static_cast<int>(img.width);
    height_ = static_cast<int>(img.height);
    pixels_ = std::move(pixels);
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(width_);
    img.height = static_cast<png_uint_32>(height_);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first pass only measures the PNG; the second writes it into a buffer of that size.
    if (!png_image_write_get_memory_size(img, size, 0, pixels_.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        if (error) *error = "cannot read \"" + path + "\"";
        return false;
    }
    return LoadImage(bytes, error);
}

bool Texture2D::SaveToFile(const std::string& path, std::string* error) const {
    std::string png = EncodeToPNG();
    // Empty stands for a texture without pixels and for a failed encode alike.
    if (png.empty()) {
        if (error) *error = "nothing to encode";
        return false;
    }
    if (!WriteFileBytes(path, png)) {
        if (error) *error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    // An empty file is no failure: the copy then marks only `ss` as failed, and `out` becomes
    // empty.
    if (f.bad()) return false;
    out = std::move(ss).str();
    return true;
}

// Writes beside the target and renames over it, so a failed write leaves the previous file as it
// was.
bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path p(path);
    // An error here is not checked, as opening the file below then fails.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) {
            f.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it takes its final name.
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine

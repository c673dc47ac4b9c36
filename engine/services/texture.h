#pragma once
// A readable texture: 8-bit RGBA pixels in memory, rows from the top. PNG decode and encode through
// libpng, and reading/writing PNG files (folders are made as needed, e.g. under the user data folder).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

class Texture2D : public Asset {
public:
    static constexpr const char* kKind = "texture";
    Texture2D() = default;
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& rawData() const { return pixels_; }  // width*height*4 bytes

    Color32 GetPixel(int x, int y) const;  // transparent black outside
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);

    // Replaces size and pixels with the decoded PNG; false (texture unchanged, `error` set) when the
    // bytes are not a PNG libpng can read.
    bool LoadImage(std::string_view pngBytes, std::string* error = nullptr);
    // The PNG file of the pixels (empty for a 0x0 texture).
    std::string EncodeToPNG() const;

    bool LoadFromFile(const std::string& path, std::string* error = nullptr);
    bool SaveToFile(const std::string& path, std::string* error = nullptr) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// Whole-file helpers used by the services (binary, UTF-8 paths).
bool ReadFileBytes(const std::string& path, std::string& out);
// Writes through a temporary file and a rename, so a crash never leaves a half-written file in place.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace engine

#pragma once
// Audio clips: a named sound with a length. A clip comes from a WAV or OGG file under
// <content>/audio/, or is a silent placeholder of a given length where no file exists, so that
// timing (a sound that ends, a source that can be reused) behaves the same with or without art.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    std::string name;
    float length = 0;    // seconds
    int frequency = 0;   // samples per second (0 for a placeholder)
    int channels = 0;
    std::string path;    // the file; empty for a silent placeholder

    bool isPlaceholder() const { return path.empty(); }

    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float length);
    // Reads the length (and format) from a WAV or OGG file; null and an error line when the file
    // is missing or not a sound this reader understands.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath, std::string name = {});
    // By key: <content>/audio/<key>.wav or .ogg, else a silent placeholder of PlaceholderLength.
    // Kept once made.
    static std::shared_ptr<AudioClip> Load(std::string_view key);

    // Placeholder lengths: per key, else the default.
    static void SetPlaceholderLength(std::string_view key, float seconds);
    static float PlaceholderLength(std::string_view key);
    static float defaultPlaceholderLength;  // 1 s
    static void ClearCache();
};

}  // namespace engine

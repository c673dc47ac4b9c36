/*
 * Finds out how long a sound lasts by reading WAV or Ogg headers; no samples are decoded. LoadFile
 * reads the whole file and picks a parser by its first bytes, while Load maps a key to a file, or
 * to a silent clip, and keeps the result in a process-wide cache. Placeholder lengths live in a
 * second table that clearing the cache leaves alone. Neither table is locked, so calls that touch
 * them must not overlap between threads.
 */
#include "engine/audio/audio_clip.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

float AudioClip::defaultPlaceholderLength = 1.0f;

namespace {

struct Format {
    float length = 0;
    int frequency = 0;
    int channels = 0;
};

// Little-endian readers that work at any alignment; the caller must have checked the bounds. Bytes
// 44 AC 00 00 give 0x44 + 0xAC * 256 = 44100. The top byte is widened first because shifting 128
// or more left by 24 does not fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const unsigned char* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

bool ReadAll(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    auto size = static_cast<std::streamoff>(in.tellg());
    // tellg gives -1 on failure. The upper bound of 256 MiB is tested before the buffer is
    // allocated.
    if (size < 0 || size > (256ll << 20)) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    return static_cast<bool>(in);
}

// Walks the RIFF chunks until the sound data and divides its size by the byte rate. At 176400
// bytes per second, 88200 bytes of data last 0.5 s.
bool ParseWav(const std::vector<unsigned char>& b, Format& f, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    uint32_t byteRate = 0;
    bool haveFmt = false;
    // The first chunk follows the 12-byte RIFF/WAVE header. Each chunk has a 4-byte name and a
    // 4-byte size before its body.
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = U32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        size_t avail = b.size() - pos - 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            // A format chunk too short for the fields read below ends the walk, and the file is
            // reported as having no sound data.
            if (size < 16 || avail < 16) break;
            f.channels = U16(body + 2);
            f.frequency = static_cast<int>(U32(body + 4));
            byteRate = U32(body + 8);
            haveFmt = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // The format has to come first: without a byte rate there is nothing to divide by.
            if (!haveFmt || byteRate == 0 || f.channels == 0) {
                error = "no usable format before the sound data";
                return false;
            }
            uint64_t dataSize = std::min<uint64_t>(size, avail);  // a truncated file plays what it has
            f.length = static_cast<float>(static_cast<double>(dataSize) / byteRate);
            return true;
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size: a
        // 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    error = "no sound data";
    return false;
}

// Takes codec, channels and rate from the first page and the length from the last usable one, so
// the pages between are never parsed.
bool ParseOgg(const std::vector<unsigned char>& b, Format& f, std::string& error) {
    if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }
    // The first packet (in the first page) names the codec and its rate.
    size_t segments = b[26];
    // A page header is 27 bytes plus one byte per segment, with the count in byte 26; one segment
    // puts the packet at 28.
    size_t packet = 27 + segments;
    // 19 bytes is the size of a basic Opus header and also covers the Vorbis fields read below.
    if (packet + 19 > b.size()) {
        error = "truncated Ogg header";
        return false;
    }
    uint64_t preSkip = 0;
    if (std::memcmp(&b[packet], "\x01vorbis", 7) == 0 && packet + 16 <= b.size()) {
        f.channels = b[packet + 11];
        f.frequency = static_cast<int>(U32(&b[packet + 12]));
    } else if (std::memcmp(&b[packet], "OpusHead", 8) == 0) {
        f.channels = b[packet + 9];
        // Opus counts some leading samples that are not meant to be heard; they are taken off the
        // length below.
        preSkip = U16(&b[packet + 10]);
        f.frequency = 48000;  // Opus positions count at 48 kHz
    } else {
        error = "an Ogg stream of an unknown codec";
        return false;
    }
    if (f.frequency <= 0 || f.channels <= 0) {
        error = "bad Ogg stream header";
        return false;
    }
    // The last page's granule position is the number of samples.
    for (size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
        // Searches backwards from the last place a 27-byte page header could fit, so the position
        // field at offset 6 always lies inside the buffer.
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            uint64_t granule = U64(&b[i + 6]);
            // All bits set means no packet ends on this page, so the search goes on to an earlier
            // one.
            if (granule != ~0ull) {
                // An Opus position of 48312 with a pre-skip of 312 gives 48000 / 48000 = 1 s. A
                // position below the pre-skip counts as 0, since the unsigned subtraction would
                // wrap.
                f.length = static_cast<float>(static_cast<double>(granule > preSkip ? granule - preSkip : 0) / f.frequency);
                return true;
            }
        }
        // The index is unsigned, so the loop must leave at 0 before the decrement wraps it.
        if (i == 0) break;
    }
    error = "no Ogg page with a position";
    return false;
}

// Being a local static, the map exists from the first call, whichever code gets there first.
// `std::less<>` lets it be searched with a string_view without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> c;
    return c;
}
std::map<std::string, float, std::less<>>& Lengths() {
    static std::map<std::string, float, std::less<>> l;
    return l;
}

// With no slash or backslash allowed, a key cannot name another folder.
bool SafeKey(std::string_view k) {
    if (k.empty() || k.size() > 128 || k.find("..") != std::string_view::npos) return false;
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

// `path` stays empty, which is what marks the clip as a placeholder.
std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = length < 0 ? 0 : length;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath, std::string name) {
    std::vector<unsigned char> bytes;
    if (!ReadAll(filePath, bytes)) {
        Debug::LogError("AudioClip: cannot read " + filePath);
        return nullptr;
    }
    Format f;
    std::string error;
    // The content decides, not the extension. Anything that does not start with "OggS" goes to the
    // WAV parser, which refuses what it does not know.
    bool ok = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 ? ParseOgg(bytes, f, error)
                                                                             : ParseWav(bytes, f, error);
    if (!ok) {
        Debug::LogError("AudioClip: " + filePath + ": " + error);
        return nullptr;
    }
    auto c = std::make_shared<AudioClip>();
    // The default name is the file name without folder and last extension: "audio/door.open.ogg"
    // becomes "door.open".
    if (name.empty()) {
        auto slash = filePath.find_last_of("/\\");
        name = filePath.substr(slash == std::string::npos ? 0 : slash + 1);
        if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    }
    c->name = std::move(name);
    c->length = f.length;
    c->frequency = f.frequency;
    c->channels = f.channels;
    c->path = filePath;
    return c;
}

// Never returns null. A key with no usable file gets a silent clip that is cached as well, so a
// file added later is not noticed until ClearCache.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view key) {
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (SafeKey(key)) {  // keys come from code and tables; only plain names reach the disk
        // Ogg is preferred; if that file exists but cannot be parsed, the WAV is still tried.
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = Application::streamingAssetsPath + "/audio/" + std::string(key) + ext;
            // Probing first keeps LoadFile from logging an error for a file that is simply absent.
            if (std::ifstream(path)) {
                clip = LoadFile(path, std::string(key));
                if (clip) break;
            }
        }
    }
    if (!clip) clip = CreateSilent(std::string(key), PlaceholderLength(key));
    Cache().emplace(std::string(key), clip);
    return clip;
}

void AudioClip::SetPlaceholderLength(std::string_view key, float seconds) {
    Lengths()[std::string(key)] = seconds < 0 ? 0 : seconds;
    // A cached placeholder is changed in place, so sources already holding it see the new length.
    // Clips read from a file keep their own.
    if (auto it = Cache().find(key); it != Cache().end() && it->second->isPlaceholder()) it->second->length = seconds;
}

float AudioClip::PlaceholderLength(std::string_view key) {
    auto it = Lengths().find(key);
    return it == Lengths().end() ? defaultPlaceholderLength : it->second;
}

// Clips still held elsewhere live on, but the next Load of the same key makes a separate object.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine

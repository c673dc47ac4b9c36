#pragma once
// A file mapped read-only for the object's lifetime: fonts are read in small pieces all over, which
// from a mapping costs no system call each.
#include <cstddef>
#include <string>

namespace engine {

class MappedFile {
public:
    // data() is null when the file cannot be mapped (missing, empty, or 2 GiB and more); `why`
    // then says why.
    MappedFile(const std::string& path, std::string* why);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace engine

/*
 * Opens a file, checks its size and maps it for reading; a failure on the way leaves data_ null
 * and gives the reason through `why`.
 */
#include "engine/backends/fonts/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace engine {

MappedFile::MappedFile(const std::string& path, std::string* why) {
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fail(std::strerror(errno));
        ::close(fd);
        return;
    }
    // mmap refuses a length of zero, and the upper bound lets FontCache::Open pass the size on as
    // an int.
    if (st.st_size <= 0 || st.st_size >= INT_MAX) {
        fail(st.st_size <= 0 ? "the file is empty" : "the file is too large");
        ::close(fd);
        return;
    }
    void* mapped = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved at once, since close may overwrite errno before the message is made.
    int mapError = errno;
    ::close(fd);  // the mapping stays valid without the descriptor
    if (mapped == MAP_FAILED) {
        fail(std::strerror(mapError));
        return;
    }
    data_ = mapped;
    size_ = static_cast<size_t>(st.st_size);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(data_, size_);
}

}  // namespace engine

/*
 * Opens a path and reads the whole file into a string, or gives a reason in words instead. Both
 * public methods clear `failure` and go through openRegular, which hands back a descriptor already
 * known to be a regular file, and a Descriptor then owns it. The size from fstat is just a first
 * guess: read sizes its buffer by it and goes on until the file ends or the limit is reached.
 */
#include "platform/resources/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Closes the descriptor when the read ends, however it ends.
class Descriptor {
  public:
    // Takes over the descriptor. A negative one from a failed open is accepted and not closed;
    // copying is deleted because two owners would close the same number twice.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int get() const { return fd_; }

  private:
    int fd_;
};

std::string reasonOf(int error) {
    return error == ENOENT ? "no such file" : std::strerror(error);
}

// Opens without blocking on a pipe, then checks what was opened, so that nothing can change
// between the check and the read.
int openRegular(const std::string& path, std::string& failure, struct stat& status) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        failure = reasonOf(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0) {
        // The reason is taken before close, which may overwrite errno.
        failure = reasonOf(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<std::string> FileBytes::read(const std::string& path, std::string& failure,
                                           std::size_t limit) {
    failure.clear();
    struct stat status {};
    const Descriptor fd(openRegular(path, failure, status));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    // A file of exactly `limit` bytes passes; a larger one is refused before memory is set aside
    // for it.
    if (static_cast<unsigned long long>(status.st_size) > limit) {
        failure = "it is larger than " + std::to_string(limit >> 20) + " MiB";
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (true) {
        // A full buffer does not prove the end, a read of 0 does: a 10000-byte file fills its
        // buffer, grows it to 20000, reads 0 and is cut back to 10000. An empty file starts at
        // 4096.
        if (filled == bytes.size()) {
            // The file may have grown since its size was read.
            if (bytes.size() >= limit) {
                // The buffer must not grow past the limit, so one byte read aside shows whether
                // the file goes on.
                char probe = 0;
                const ssize_t more = ::read(fd.get(), &probe, 1);
                if (more > 0) {
                    failure = "it is larger than " + std::to_string(limit >> 20) + " MiB";
                    return std::nullopt;
                }
                break;
            }
            bytes.resize(std::min(limit, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = reasonOf(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool FileBytes::isReadableFile(const std::string& path, std::string& failure) {
    failure.clear();
    struct stat status {};
    const Descriptor fd(openRegular(path, failure, status));
    return fd.get() >= 0;
}

} // namespace engine

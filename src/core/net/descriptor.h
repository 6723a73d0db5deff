/*
 * Closes a descriptor with its owner and lets it move, -1 meaning none.
 */
#pragma once

#include <utility>

#include <unistd.h>

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // `other` leaves with the old descriptor and closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    int Get() const { return fd_; }

private:
    int fd_;
};

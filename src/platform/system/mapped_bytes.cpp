/*
 * Owns one anonymous private mapping of fixed capacity, of which a growing prefix is in use.
 * Writers fill room() and then call grow(). Moves hand the mapping over and leave the source
 * empty, and release() or the destructor unmaps it.
 */
#include "platform/system/mapped_bytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <utility>

namespace tallyfin {

MappedBytes::MappedBytes(std::size_t capacity) : capacity_(capacity) {
    // mmap rejects a zero length, so a zero capacity leaves data_ null and room() empty.
    if (capacity == 0) {
        return;
    }
    void* pages = mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    data_ = static_cast<char*>(pages);
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

MappedBytes::~MappedBytes() {
    release();
}

void MappedBytes::grow(std::size_t count) {
    // The count is clamped to the room left: with capacity 10 and size 8, grow(5) leaves size 10.
    size_ += std::min(count, capacity_ - size_);
}

void MappedBytes::release() {
    if (data_ != nullptr) {
        // munmap needs the mapped length, which is why the capacity is kept beside the pointer.
        munmap(data_, capacity_);
    }
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

}  // namespace tallyfin

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tallyfin {

// Bytes on pages mapped for them alone, with room for at most a capacity fixed when they are
// made, and unmapped when they go: however far they grew, nothing of them stays behind in the
// heap, as a string's buffer would. The pages count towards the process's memory only once
// written.
class MappedBytes {
public:
    // Nothing mapped: no bytes and no room.
    MappedBytes() = default;
    // Throws std::bad_alloc when the pages cannot be mapped.
    explicit MappedBytes(std::size_t capacity);
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    ~MappedBytes();

    [[nodiscard]] std::string_view view() const { return {data_, size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }
    // Where the next bytes go: the rest of the capacity.
    [[nodiscard]] std::span<char> room() const { return {data_ + size_, capacity_ - size_}; }
    // Keeps `count` more bytes, just written to the front of room(); at most room().size().
    void grow(std::size_t count);
    // Unmaps the pages: no bytes and no room from now on.
    void release();

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tallyfin

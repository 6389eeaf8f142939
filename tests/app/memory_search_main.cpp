// Counts the readable mappings of a running process whose memory holds a text, reading that
// memory as a debugger would, and prints the count. Only pages the process has in memory or in
// swap are read, so the search never makes the kernel back untouched memory. Ends with status 3,
// printing nothing, when this process may not read that memory.
// Usage: tallyfin-test-memory-search PID TEXT
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint64_t chunkBytes = std::uint64_t{1} << 20;
// Larger mappings are reservations of address space (a sanitizer's shadow memory), which hold no
// data of the program's and whose page table alone would take minutes to read.
constexpr std::uint64_t largestSearchedBytes = std::uint64_t{64} << 30;
constexpr std::uint64_t pagePresent = std::uint64_t{1} << 63;
constexpr std::uint64_t pageSwapped = std::uint64_t{1} << 62;

struct Range {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

// Readable mappings, without the kernel's own pages ([vvar], [vsyscall]), which cannot be read.
std::vector<Range> readableMappings(const std::string& pid) {
    std::vector<Range> mappings;
    std::ifstream maps("/proc/" + pid + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (permissions.empty() || permissions[0] != 'r' || path.starts_with("[v")) {
            continue;
        }
        const std::size_t dash = range.find('-');
        const Range mapping{std::stoull(range.substr(0, dash), nullptr, 16),
                            std::stoull(range.substr(dash + 1), nullptr, 16)};
        if (mapping.end - mapping.start <= largestSearchedBytes) {
            mappings.push_back(mapping);
        }
    }
    return mappings;
}

// The stretches of `mapping` whose pages are in memory or in swap.
std::vector<Range> backedStretches(int pagemap, const Range& mapping, std::uint64_t pageBytes) {
    std::vector<Range> stretches;
    std::array<std::uint64_t, 512> entries{};
    for (std::uint64_t page = mapping.start / pageBytes; page < mapping.end / pageBytes;) {
        const std::uint64_t wanted =
            std::min<std::uint64_t>(entries.size(), mapping.end / pageBytes - page);
        const ssize_t count = pread(pagemap, entries.data(), wanted * sizeof(std::uint64_t),
                                    static_cast<off_t>(page * sizeof(std::uint64_t)));
        if (count <= 0) {
            break;
        }
        const auto read = static_cast<std::uint64_t>(count) / sizeof(std::uint64_t);
        for (std::uint64_t index = 0; index < read; ++index) {
            if ((entries[index] & (pagePresent | pageSwapped)) == 0) {
                continue;
            }
            const std::uint64_t start = (page + index) * pageBytes;
            if (!stretches.empty() && stretches.back().end == start) {
                stretches.back().end += pageBytes;
            } else {
                stretches.push_back({start, start + pageBytes});
            }
        }
        page += read;
    }
    return stretches;
}

// Reads the stretch a chunk at a time; consecutive chunks overlap by one byte less than the
// text, so that a copy across a chunk's end is found too.
bool holds(int memory, const Range& stretch, std::string_view text) {
    std::string chunk(chunkBytes, '\0');
    const std::uint64_t step = chunkBytes - (text.size() - 1);
    for (std::uint64_t at = stretch.start; at < stretch.end; at += step) {
        const auto wanted = static_cast<std::size_t>(std::min(chunkBytes, stretch.end - at));
        const ssize_t count = pread(memory, chunk.data(), wanted, static_cast<off_t>(at));
        if (count <= 0) {
            return false;
        }
        if (std::string_view(chunk.data(), static_cast<std::size_t>(count)).find(text) !=
            std::string_view::npos) {
            return true;
        }
        if (at + wanted >= stretch.end) {
            break;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || argv[2][0] == '\0' || std::string_view(argv[2]).size() >= chunkBytes) {
        std::fputs("usage: tallyfin-test-memory-search PID TEXT\n", stderr);
        return 2;
    }
    const std::string pid = argv[1];
    const std::string_view text = argv[2];
    const int memory = open(("/proc/" + pid + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    const int pagemap = open(("/proc/" + pid + "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0 || pagemap < 0) {
        return 3;
    }
    const auto pageBytes = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    int found = 0;
    for (const Range& mapping : readableMappings(pid)) {
        for (const Range& stretch : backedStretches(pagemap, mapping, pageBytes)) {
            if (holds(memory, stretch, text)) {
                ++found;
                break;
            }
        }
    }
    close(pagemap);
    close(memory);
    std::printf("%d\n", found);
    return 0;
}

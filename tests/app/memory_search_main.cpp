// Counts the readable mappings of a running process whose memory holds a text, reading that
// memory as a debugger would, and prints the count. Ends with status 3, printing nothing, when
// this process may not read that memory.
// Usage: tallyfin-test-memory-search PID TEXT
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t chunkBytes = std::size_t{1} << 20;

struct Mapping {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

// Readable mappings, without the kernel's own pages ([vvar], [vsyscall]), which cannot be read.
std::vector<Mapping> readableMappings(const std::string& pid) {
    std::vector<Mapping> mappings;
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
        mappings.push_back({std::stoull(range.substr(0, dash), nullptr, 16),
                            std::stoull(range.substr(dash + 1), nullptr, 16)});
    }
    return mappings;
}

// Reads the mapping a chunk at a time; consecutive chunks overlap by one byte less than the text,
// so that a copy across a chunk's end is found too.
bool holds(int memory, const Mapping& mapping, std::string_view text) {
    std::string chunk(chunkBytes, '\0');
    const std::uint64_t step = chunkBytes - (text.size() - 1);
    for (std::uint64_t at = mapping.start; at < mapping.end; at += step) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunkBytes, mapping.end - at));
        const ssize_t count = pread(memory, chunk.data(), wanted, static_cast<off_t>(at));
        if (count <= 0) {
            return false;
        }
        if (std::string_view(chunk.data(), static_cast<std::size_t>(count)).find(text) !=
            std::string_view::npos) {
            return true;
        }
        if (at + wanted >= mapping.end) {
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
    const int memory = open(("/proc/" + pid + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0) {
        return 3;
    }
    int found = 0;
    for (const Mapping& mapping : readableMappings(pid)) {
        found += holds(memory, mapping, argv[2]) ? 1 : 0;
    }
    close(memory);
    std::printf("%d\n", found);
    return 0;
}

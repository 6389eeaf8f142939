/*
 * Makes a uniquely named folder with mkdtemp and deletes its whole tree on destruction.
 */
#include "temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace tallyfin {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp rewrites the six X's in place, so pattern must be a writable buffer; afterwards it
    // holds the made path.
    std::string pattern = (std::filesystem::temp_directory_path() / "tallyfin-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("could not make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tallyfin

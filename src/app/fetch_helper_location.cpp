/*
 * Resolves `relative` against the executable's folder, for example "/opt/t/bin/tallyfin" with
 * "../libexec/x" giving "/opt/t/libexec/x".
 */
#include "app/fetch_helper_location.h"

namespace tallyfin {

std::filesystem::path fetchHelperBeside(const std::filesystem::path& appExecutable,
                                        std::string_view relative) {
    if (!appExecutable.is_absolute()) {
        return {};
    }
    return (appExecutable.parent_path() / relative).lexically_normal();
}

}  // namespace tallyfin

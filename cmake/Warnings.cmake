# One set of warnings for every target of the project.
add_library(tallyfin_warnings INTERFACE)
target_compile_options(tallyfin_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(TALLYFIN_WARNINGS_AS_ERRORS)
    target_compile_options(tallyfin_warnings INTERFACE -Werror)
endif()

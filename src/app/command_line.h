#pragma once

#include <QTranslator>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tallyfin {

// The app's command line, by the conventions of GNU tools: --help and --version answer on
// standard output and end with status 0, and any other argument is refused with one line on
// standard error and status 2. Nothing else is read from it, so no option changes what the app
// does. Arguments are taken in order, as getopt_long takes them: the first --help or --version
// answers unless an unknown option comes before it, and a word that is no option is refused once
// every option has been looked at ("--" ends the options).
//
// Returns the status to end with, or none when the app is to run. `version` is asked only for
// --version. A failed write to `out` ends with status 1 and a line on `err`. The usage and the
// lines on `err` are in the language of `catalogue` (app/ui_catalogues.h); an empty one keeps
// them English.
[[nodiscard]] std::optional<int> answerCommandLine(std::span<const char* const> arguments,
                                                   const std::function<std::string()>& version,
                                                   const QTranslator& catalogue, std::FILE* out,
                                                   std::FILE* err);

// `source`, a text of the "CommandLine" context, in UTF-8 as `catalogue` translates it; the
// source itself, byte for byte, where the catalogue has no translation of it.
[[nodiscard]] std::string commandLineText(const QTranslator& catalogue, const char* source);

}  // namespace tallyfin

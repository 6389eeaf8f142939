#pragma once

#include <QString>
#include <QTranslator>

namespace tallyfin {

// `text` with each run of left-to-right writing in it (a Latin name such as "Codex" or
// "OpenAI", with the digits, spaces and signs between its letters, as in "Codex H73%") held
// between U+2066 LEFT-TO-RIGHT ISOLATE and U+2069 POP DIRECTIONAL ISOLATE. Inside a right-to-left
// text the run then reads as one piece, and the punctuation and numbers around it follow the
// text's direction instead of the run's: "OpenAI." keeps its full stop on the left. Placeholders
// ("%1", "%n") and text that already holds bidirectional controls are left as they are.
[[nodiscard]] QString isolateLeftToRightRuns(const QString& text);

// A catalogue whose translations come with their left-to-right runs isolated, for a right-to-left
// language; any other language's translations come as written.
class IsolatingTranslator : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const override;
};

}  // namespace tallyfin

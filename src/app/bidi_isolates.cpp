/*
 * Wraps left-to-right runs inside right-to-left translations in directional isolates, so that
 * Latin names, numbers and their signs keep their order and do not pull nearby punctuation to the
 * wrong side. The translator asks for isolation only when its catalogue's language is written
 * right to left. The scan walks the text, skipping placeholders and anything that is not a
 * left-to-right letter, then grows a run as far as joinable characters reach. It keeps the run's
 * end at its last letter, digit or digit-following sign. Between runs, the text is copied over
 * unchanged.
 */
#include "app/bidi_isolates.h"

#include <QLocale>
#include <algorithm>

namespace tallyfin {
namespace {

constexpr char16_t leftToRightIsolate = u'\u2066';
constexpr char16_t popDirectionalIsolate = u'\u2069';

// Covers embeddings and overrides (U+202A to U+202E), isolates (U+2066 to U+2069), and the
// left-to-right, right-to-left and Arabic letter marks.
bool isBidiControl(QChar character) {
    const char16_t unit = character.unicode();
    return (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069') ||
           unit == u'\u200E' || unit == u'\u200F' || unit == u'\u061C';
}

// What may stand between two letters of one run: digits and their signs, spaces, punctuation;
// not a line's end.
bool canJoinRun(QChar::Direction direction) {
    switch (direction) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            return true;
        default:
            return false;
    }
}

// "%1", "%L1" or "%n", which the caller's text takes the place of.
qsizetype placeholderLength(const QString& text, qsizetype index) {
    // Returns 0 when no placeholder starts here; "%" alone or "%L" with no digits counts as plain
    // text.
    if (text.at(index) != u'%') {
        return 0;
    }
    qsizetype end = index + 1;
    if (end < text.size() && text.at(end) == u'n') {
        return 2;
    }
    if (end < text.size() && text.at(end) == u'L') {
        ++end;
    }
    const qsizetype digits = end;
    while (end < text.size() && text.at(end).isDigit()) {
        ++end;
    }
    return end > digits ? end - index : 0;
}

QChar::Direction directionAt(const QString& text, qsizetype index) {
    const QChar unit = text.at(index);
    // Joins a surrogate pair into one code point, so that a letter outside the Basic Multilingual
    // Plane gets its own direction.
    if (unit.isHighSurrogate() && index + 1 < text.size()) {
        return QChar::direction(QChar::surrogateToUcs4(unit, text.at(index + 1)));
    }
    return unit.direction();
}

}  // namespace

QString isolateLeftToRightRuns(const QString& text) {
    // Text that already carries any bidirectional control is returned untouched, so that no
    // isolate is added around or inside someone else's markup.
    if (std::any_of(text.cbegin(), text.cend(), isBidiControl)) {
        return text;
    }
    QString isolated;
    // The extra room holds four isolate pairs without a reallocation.
    isolated.reserve(text.size() + 8);
    qsizetype done = 0;
    qsizetype index = 0;
    while (index < text.size()) {
        // Checked before the direction, because "%" is itself a sign that could join a run.
        if (const qsizetype placeholder = placeholderLength(text, index); placeholder > 0) {
            index += placeholder;
            continue;
        }
        if (directionAt(text, index) != QChar::DirL) {
            ++index;
            continue;
        }
        // The run ends with its last letter or digit, and the signs that follow a digit ("73%").
        qsizetype end = index;
        qsizetype probe = index;
        bool afterDigit = false;
        // For example, in "Codex 73%." the letters set end to 5, the space joins without moving
        // it, the digits move it to 8, and "%" after a digit moves it to 9. The final "." joins
        // but does not extend, so the isolate holds "Codex 73%".
        while (probe < text.size() && canJoinRun(directionAt(text, probe))) {
            // A run never swallows a placeholder or crosses a line separator, even where the
            // direction would let it join.
            if (placeholderLength(text, probe) > 0 || text.at(probe) == QChar::LineSeparator) {
                break;
            }
            const QChar::Direction direction = directionAt(text, probe);
            const qsizetype next = probe + (text.at(probe).isHighSurrogate() ? 2 : 1);
            if (direction == QChar::DirL || direction == QChar::DirEN ||
                (afterDigit && direction == QChar::DirET)) {
                end = next;
            }
            afterDigit = direction == QChar::DirEN || (afterDigit && direction == QChar::DirET);
            probe = next;
        }
        // Copies the untouched stretch since the last run, then the run between the isolates.
        // Scanning resumes at the run's end.
        isolated += QStringView(text).sliced(done, index - done);
        isolated += QChar(leftToRightIsolate);
        isolated += QStringView(text).sliced(index, end - index);
        isolated += QChar(popDirectionalIsolate);
        done = end;
        index = end;
    }
    isolated += QStringView(text).sliced(done);
    return isolated;
}

QString IsolatingTranslator::translate(const char* context, const char* sourceText,
                                       const char* disambiguation, int n) const {
    const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
    // A null translation means the catalogue has no entry, and it is passed on as it is. Only a
    // right-to-left catalogue language gets isolates.
    if (translation.isNull() || QLocale(language()).textDirection() != Qt::RightToLeft) {
        return translation;
    }
    return isolateLeftToRightRuns(translation);
}

}  // namespace tallyfin

#pragma once

// Marks English text of the layers without Qt that the app shows in the user's language. It
// stays the English text here; lupdate reads the marker as Qt's QT_TRANSLATE_NOOP (see
// translations/CMakeLists.txt), and the Qt layers look the text up in `context` when they show
// it.
#define TALLYFIN_TRANSLATE_NOOP(context, text) text

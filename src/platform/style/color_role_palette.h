/*
 * Declares the lookup that gives the colour of a text role.
 */
#pragma once

#include <QColor>

#include "platform/style/color_role.h"

namespace tallyfin {

[[nodiscard]] QColor colorFor(ColorRole role);

}  // namespace tallyfin

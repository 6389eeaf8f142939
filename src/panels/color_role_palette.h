/*
 * Declares the lookup from a colour role to the QColor that is painted for it.
 */
#pragma once

#include <QColor>

#include "panels/color_role.h"

namespace tallyfin {

[[nodiscard]] QColor colorFor(ColorRole role);

}  // namespace tallyfin

#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "menubar/popover.h"

namespace tallyfin {

// The panel in a popup window under the status item. A click anywhere else closes it, as popups
// do. The panel is built when it first opens, and a closed popup gives back its native window and
// backing store: most of the day nobody looks at it.
class PanelPopover final : public Popover {
public:
    explicit PanelPopover(std::function<std::unique_ptr<QWidget>()> makeContent);
    ~PanelPopover() override;

    [[nodiscard]] bool isShown() const override;
    void show(QRect anchor) override;
    void close() override;

private:
    std::function<std::unique_ptr<QWidget>()> makeContent_;
    std::unique_ptr<QWidget> window_;
};

}  // namespace tallyfin

#pragma once

#include <QWidget>
#include <memory>

#include "menubar/popover.h"

namespace tallyfin {

// The panel in a popup window under the status item. A click anywhere else closes it, as popups
// do.
class PanelPopover final : public Popover {
public:
    explicit PanelPopover(std::unique_ptr<QWidget> content);
    ~PanelPopover() override;

    [[nodiscard]] bool isShown() const override;
    void show(QRect anchor) override;
    void close() override;

    [[nodiscard]] QWidget& window() { return *window_; }

private:
    std::unique_ptr<QWidget> window_;
};

}  // namespace tallyfin

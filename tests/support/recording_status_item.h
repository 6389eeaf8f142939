#pragma once

#include <utility>
#include <vector>

#include "platform/statusitem/status_item.h"

namespace tallyfin {

// Records what is drawn into the status item, and hands over clicks and menu choices as the
// desktop would.
class RecordingStatusItem final : public StatusItem {
public:
    void setTitle(const StyledTitle& title) override { titles.push_back(title); }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setAccessibleLabel(const QString& text) override { accessibleLabel = text; }
    void setClickHandler(ClickHandler handler) override { clickHandler = std::move(handler); }
    void setMenu(const StatusMenu& shown) override { menu = shown; }
    void setMenuHandler(StatusMenuHandler handler) override { menuHandler = std::move(handler); }
    void setPanelShown(bool shown) override { panelShown = shown; }
    void reveal() override { ++reveals; }
    [[nodiscard]] QRect anchorRect() const override { return anchor; }

    // Chooses the menu entry labelled `label`, as the desktop would hand it over.
    void choose(const QString& label) const {
        for (const auto& entry : menu.entries) {
            if (entry.label == label && entry.enabled) {
                menuHandler(entry.command);
            }
        }
    }

    std::vector<StyledTitle> titles;
    QString toolTip;
    QString accessibleLabel;
    StatusMenu menu;
    ClickHandler clickHandler;
    StatusMenuHandler menuHandler;
    bool panelShown = false;
    int reveals = 0;
    QRect anchor{1100, 6, 170, 22};
};

}  // namespace tallyfin

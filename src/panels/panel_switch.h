#pragma once

#include <QAbstractButton>

namespace tallyfin {

// An on/off switch after its label, drawn for the dark panel: off, a grey track with the knob at
// its leading end; on, a blue track with the knob at its trailing end. A blue ring surrounds the
// track while the switch has the keyboard focus, which only the keyboard gives it. The whole row
// takes clicks; Space, Enter and Return flip it. Screen readers know it as a check box.
class PanelSwitch : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr QSize trackSize{32, 18};
    // The band around the track where the focus ring is drawn, on the background.
    static constexpr int focusMargin = 3;

    explicit PanelSwitch(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // Where the track is drawn, in the switch's own coordinates.
    [[nodiscard]] QRectF track() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tallyfin

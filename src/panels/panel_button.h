#pragma once

#include <QAbstractButton>

namespace tallyfin {

// A push button drawn for the dark panel and cards: a filled rounded body that is lighter under
// the pointer, darker while pressed and faint while disabled, or, for a button that shows only a
// symbol, a round background that appears under the pointer. A blue ring surrounds it while it has
// the keyboard focus, which only the keyboard gives it (Tab and Shift+Tab: a click leaves the focus
// where it was). Space, Enter and Return press it.
class PanelButton : public QAbstractButton {
    Q_OBJECT

public:
    // The band around the body where the focus ring is drawn, on the background.
    static constexpr int focusMargin = 3;
    // The body's width beside its text, on each side.
    static constexpr int textPadding = 12;

    // A filled button titled `text`, the text centred.
    explicit PanelButton(const QString& text, QWidget* parent = nullptr);
    // A round button showing only `symbol`, which screen readers name `accessibleName`.
    PanelButton(const QIcon& symbol, int symbolSize, const QString& accessibleName,
                QWidget* parent = nullptr);

    // Puts the text at the leading edge, leaving the trailing edge to what the owner lays out
    // there.
    void alignTextToLeadingEdge();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QRectF body() const;
    void paintFilled(QPainter& painter) const;
    void paintSymbol(QPainter& painter) const;

    bool symbolOnly_ = false;
    bool leadingText_ = false;
    bool hovered_ = false;
};

}  // namespace tallyfin

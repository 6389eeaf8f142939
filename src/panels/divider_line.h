#pragma once

#include <QColor>
#include <QWidget>

namespace tallyfin {

// A one-pixel horizontal rule across the available width.
class DividerLine : public QWidget {
    Q_OBJECT

public:
    explicit DividerLine(const QColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace tallyfin

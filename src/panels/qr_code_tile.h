#pragma once

#include <QImage>
#include <QWidget>

namespace tallyfin {

// The About card's QR code: the code stretched to 150 x 150 without smoothing, on a white
// rounded tile with 8 px of padding.
class QrCodeTile : public QWidget {
    Q_OBJECT

public:
    static constexpr int codeSide = 150;
    static constexpr int padding = 8;

    explicit QrCodeTile(QImage code, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage code_;
};

}  // namespace tallyfin

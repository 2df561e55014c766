#pragma once

#include <QStringList>
#include <QWidget>

// Paints the QR code of a QR login from the module matrix the relay server
// sent (rows of '0' and '1'); it encodes nothing itself and refuses matrices
// that are not square or not of a QR size. GUI thread; owned by the settings
// window's page.
class QrCodeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinRows = 21;
    static constexpr int kMaxRows = 177;
    static constexpr int kPreferredSide = 232;

    explicit QrCodeWidget(QWidget *parent = nullptr);

    bool setMatrix(const QStringList &rows);
    void clear();
    QStringList matrix() const { return m_rows; }
    static bool isValidMatrix(const QStringList &rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_rows;
};

#include "QrCodeWidget.h"

#include <QPainter>

QrCodeWidget::QrCodeWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("QR code"));
    setAccessibleDescription(tr("Scan it with the camera of your mobile device."));
}

bool QrCodeWidget::isValidMatrix(const QStringList &rows)
{
    const qsizetype n = rows.size();
    if (n < kMinRows || n > kMaxRows)
        return false;
    for (const QString &row : rows) {
        if (row.size() != n)
            return false;
        for (const QChar c : row) {
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                return false;
        }
    }
    return true;
}

bool QrCodeWidget::setMatrix(const QStringList &rows)
{
    const bool ok = isValidMatrix(rows);
    m_rows = ok ? rows : QStringList();
    update();
    return ok;
}

void QrCodeWidget::clear()
{
    m_rows.clear();
    update();
}

QSize QrCodeWidget::sizeHint() const
{
    return QSize(kPreferredSide, kPreferredSide);
}

QSize QrCodeWidget::minimumSizeHint() const
{
    return sizeHint();
}

void QrCodeWidget::paintEvent(QPaintEvent *)
{
    if (m_rows.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    const int h = height();
    const int side = qMin(w, h);
    const int n = int(m_rows.size());
    // Four light modules on each side make the quiet zone scanners need.
    int module = side / (n + 8);
    painter.fillRect(QRect((w - side) / 2, (h - side) / 2, side, side), Qt::white);
    if (module < 1)
        module = 1;
    const int x0 = (w - n * module) / 2;
    const int y0 = (h - n * module) / 2;
    for (int i = 0; i < n; ++i) {
        const QString &row = m_rows.at(i);
        for (int j = 0; j < n; ++j) {
            if (row.at(j) == QLatin1Char('1'))
                painter.fillRect(
                    QRect(x0 + j * module, y0 + i * module, module, module), Qt::black);
        }
    }
}

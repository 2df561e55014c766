// The QR code view: which matrices it takes, where it paints the white square
// and the modules, and that a cleared view paints nothing. A real code made by
// python3-qrcode is painted and read back with zbarimg.

#include "webremote/QrCodeWidget.h"

#include "TestGuard.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Builds a matrix in the form setMatrix() takes: n strings of n characters, '1' for a dark module
// and '0' for a light one. It need not be a real code; a uniform fill is enough to check sizes and
// painting.
QStringList squareOf(int n, QChar fill = QLatin1Char('0'))
{
    return QStringList(n, QString(n, fill));
}

// The widget painted over a red background.
QImage painted(QrCodeWidget &view, const QSize &size)
{
    view.resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Empty render flags leave out the window background that render() draws by default, so pixels
    // the view does not paint itself stay red.
    view.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The first and last column of row y that hold the colour; -1 when none.
QPair<int, int> span(const QImage &image, int y, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) {
            // Set once, at the first match, while last moves on with every match; a gap between
            // the two goes unnoticed.
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return { first, last };
}

// Gets the modules of a real code from python's qrcode module, with border=0 because the view adds
// the white margin itself. The text goes in as an argument and needs no quoting. If python or the
// module fails, the output is empty and so is the list, which setMatrix() refuses.
QStringList pythonQrRows(const QString &text)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import sys, qrcode\n"
                "q = qrcode.QRCode(border=0)\n"
                "q.add_data(sys.argv[1]); q.make(fit=True)\n"
                "print('\\n'.join(''.join('1' if m else '0' for m in r) for r in q.get_matrix()))"),
            text });
    python.waitForFinished(10000);
    return QString::fromLatin1(python.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestQrCodeWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAndSize();
    void matrixChecks_data();
    void matrixChecks();
    void whiteSquareIsCentredAndModulesScale();
    void smallViewPaintsOnePixelModules();
    void clearedViewPaintsNothing();
    void paintedCodeDecodes();
};

void TestQrCodeWidget::formAndSize()
{
    QrCodeWidget view;
    // 232 is 8 * 29, so a code of 21 modules with its margin gets modules of 8 whole pixels.
    QCOMPARE(view.sizeHint(), QSize(232, 232));
    QCOMPARE(view.minimumSizeHint(), QSize(232, 232));
    QCOMPARE(view.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(view.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(view.accessibleName(), QStringLiteral("QR code"));
    QCOMPARE(view.accessibleDescription(),
        QStringLiteral("Scan it with the camera of your mobile device."));
}

// 21 and 177 are the smallest and largest sides accepted, 20 and 178 lie one outside. Plain fills
// pass, so the content is checked for its characters but not for the patterns of a real code.
void TestQrCodeWidget::matrixChecks_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("accepted");
    // Still 21 rows, but row 7 has 20 characters, so a check of the row count alone would let it
    // through.
    QStringList shortRow = squareOf(21);
    shortRow[7].chop(1);
    // The wrong character is in the last row, so a check that stops early would miss it.
    QStringList badChar = squareOf(21);
    badChar[20][3] = QLatin1Char('2');
    QTest::newRow("21") << squareOf(21, '1') << true;
    QTest::newRow("177 light") << squareOf(177) << true;
    QTest::newRow("20") << squareOf(20) << false;
    QTest::newRow("178") << squareOf(178) << false;
    QTest::newRow("a short row") << shortRow << false;
    QTest::newRow("a 2") << badChar << false;
    QTest::newRow("empty") << QStringList() << false;
}

void TestQrCodeWidget::matrixChecks()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, accepted);
    QrCodeWidget view;
    // A valid matrix goes in first; otherwise the refused rows could not show that the old one is
    // cleared.
    QVERIFY(view.setMatrix(squareOf(25, '1')));
    QCOMPARE(view.setMatrix(rows), accepted);
    // A refused matrix clears what was shown.
    QCOMPARE(view.matrix(), accepted ? rows : QStringList());
}

void TestQrCodeWidget::whiteSquareIsCentredAndModulesScale()
{
    QrCodeWidget view;
    QStringList rows = squareOf(21);
    rows[0][0] = QLatin1Char('1'); // the top-left module only
    QVERIFY(view.setMatrix(rows));
    // The height is the smaller side, so it sets the square: 100 wide, with (300 - 100) / 2 = 100
    // red pixels on either side.
    const QImage image = painted(view, QSize(300, 100));
    // White square: 100 wide, centred horizontally.
    const auto white = span(image, 50, qRgb(255, 255, 255));
    QCOMPARE(white.first, 100);
    QCOMPARE(white.second, 199);
    QCOMPARE(image.pixel(99, 50), qRgb(255, 0, 0));
    // 100 / 29 = 3-pixel modules; the code is 63 wide, starting at (300 - 63) / 2.
    const int x0 = (300 - 63) / 2;
    // Integer division: 37 / 2 = 18, so the single dark module covers x 118 to 120 and y 18 to 20.
    const int y0 = (100 - 63) / 2;
    const auto black = span(image, y0, qRgb(0, 0, 0));
    QCOMPARE(black.first, x0);
    QCOMPARE(black.second, x0 + 2);
    // Row 21 is the first below the dark module and must be white again, which fixes the module's
    // height at 3.
    QCOMPARE(image.pixel(x0, y0 + 3), qRgb(255, 255, 255));

    // 177 light rows: only the white square.
    QVERIFY(view.setMatrix(squareOf(177)));
    const QImage light = painted(view, QSize(232, 232));
    // Steps of 7 end at 231, so the last row and column are sampled, too.
    for (int y = 0; y < 232; y += 7) {
        for (int x = 0; x < 232; x += 7)
            QCOMPARE(light.pixel(x, y), qRgb(255, 255, 255));
    }
}

void TestQrCodeWidget::smallViewPaintsOnePixelModules()
{
    QrCodeWidget view;
    QVERIFY(view.setMatrix(squareOf(40, '1')));
    // Smaller side 30 < 40: modules of 1 pixel, the code wider than the square.
    const QImage image = painted(view, QSize(60, 30));
    // The code starts at y = (30 - 40) / 2 = -5, so row 15 runs through its middle; in x it covers
    // 10 to 49.
    const auto black = span(image, 15, qRgb(0, 0, 0));
    QCOMPARE(black.first, (60 - 40) / 2);
    QCOMPARE(black.second - black.first + 1, 40);
}

void TestQrCodeWidget::clearedViewPaintsNothing()
{
    QrCodeWidget view;
    QVERIFY(view.setMatrix(squareOf(21, '1')));
    // The matrix set before makes this a test of clear() and not of a view that was empty from the
    // start.
    view.clear();
    QVERIFY(view.matrix().isEmpty());
    const QImage image = painted(view, QSize(232, 232));
    for (int y = 0; y < 232; y += 5) {
        for (int x = 0; x < 232; x += 5)
            QCOMPARE(image.pixel(x, y), qRgb(255, 0, 0));
    }
}

void TestQrCodeWidget::paintedCodeDecodes()
{
    // Without zbarimg the test is skipped, but a missing python module makes it fail at
    // setMatrix().
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    const QString address = QStringLiteral("https://remote.orvix.example/#login=")
        + QString(42, QLatin1Char('k')) + QLatin1Char('-');
    const QStringList rows = pythonQrRows(address);
    QrCodeWidget view;
    // The message gives the number of rows: 0 means that python delivered nothing.
    QVERIFY2(view.setMatrix(rows), qPrintable(QString::number(rows.size())));
    const QString png = TestGuard::homeDir() + QStringLiteral("/code.png");
    QVERIFY(painted(view, view.sizeHint()).save(png));
    QProcess zbar;
    // With --raw zbarimg prints the bare text without the symbol type in front; the line end is
    // trimmed before the comparison.
    zbar.start(
        QStringLiteral("zbarimg"), { QStringLiteral("--quiet"), QStringLiteral("--raw"), png });
    QVERIFY(zbar.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), address);
}

ORVIX_TEST_MAIN(TestQrCodeWidget)
#include "tst_QrCodeWidget.moc"

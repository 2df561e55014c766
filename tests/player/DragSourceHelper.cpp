// A drag source in an X client of its own, for the player window's drop
// tests: a small window at a given place that, pressed and moved with the
// left button, drags the paths on its command line as file URLs
// (text/uri-list), the way a file manager offers them.
//
//   orvix_drag_source_helper X Y PATH...
//
// Prints "ready" once the window is painted, "drag started" when the drag
// begins and "drag ended N" (the Qt::DropAction) when it is over, one line
// each. Ends when its standard input closes.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The pressable window; GUI thread, owned by main.
class DragSourceWindow : public QWidget
{
public:
    explicit DragSourceWindow(QList<QUrl> urls)
        : m_urls(std::move(urls))
    {
        setWindowTitle(QStringLiteral("ORVIX drag source"));
        setFixedSize(160, 160);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(40, 120, 200));
        if (!m_announced) {
            m_announced = true;
            say("ready");
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragging)
            return;
        if ((event->position().toPoint() - m_pressPos).manhattanLength()
            < QApplication::startDragDistance())
            return;
        m_dragging = true;
        auto *data = new QMimeData;
        data->setUrls(m_urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        say("drag started");
        // The loop runs here until the drop is over, serving the target's
        // requests for the data meanwhile.
        const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
        say(QByteArray("drag ended ").append(QByteArray::number(int(action))).constData());
        m_dragging = false;
    }

private:
    QList<QUrl> m_urls;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_announced = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: orvix_drag_source_helper X Y PATH...\n", stderr);
        return 2;
    }
    QList<QUrl> urls;
    for (int i = 3; i < args.size(); ++i)
        urls << QUrl::fromLocalFile(QFileInfo(args.at(i)).absoluteFilePath());
    DragSourceWindow window(urls);
    window.move(args.at(1).toInt(), args.at(2).toInt());
    window.show();

    // The test closes our input to end us.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}

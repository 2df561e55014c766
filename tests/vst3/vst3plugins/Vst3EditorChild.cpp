// Child process for the editor tests: opens a plug-in's editor in the
// effects window's editor window on a real X server, takes a picture of it
// and of an empty frame of the same size, then closes the editor. Usage:
//   vst3_editor_child <plugin path> <class uid> <picture folder> [click X Y]
// With click, the editor is clicked at X, Y (a control that resizes it) and
// then the window is resized by hand. With report, the editor's list at X, Y
// is scrolled page by page, a picture of each page saved.
// Prints "key value" lines for the test to read; exit 0 when it got through.
#include "effectswindow/Vst3EditorWindow.h"
#include "vst3/Vst3PluginHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QStringList g_dropped;

void handler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.contains(QLatin1String("run loop handler")))
        g_dropped << text;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What the X server shows where the widget is (the plug-in's own window
// included).
QImage grab(QWidget *w, const QSize &size)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()
        ->grabWindow(0, at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// One colour all over: nothing painted yet.
bool plain(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// The X windows the plug-in made inside ours, with the size of the first.
int childWindows(WId parent, QSize *first, Window *id = nullptr)
{
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return -1;
    Window root = 0;
    Window up = 0;
    Window *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, Window(parent), &root, &up, &children, &n))
        n = 0;
    if (n > 0 && id)
        *id = children[0];
    if (n > 0 && first) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[0], &a))
            *first = QSize(a.width, a.height);
    }
    if (children)
        XFree(children);
    XCloseDisplay(dpy);
    return int(n);
}

unsigned long childWindow(WId parent)
{
    Window id = 0;
    childWindows(parent, nullptr, &id);
    return id;
}

// Mouse clicks of the X server's own pointer (xdotool) on the plug-in's window.
void click(QWidget *view, const QString &x, const QString &y, int button, int times)
{
    QProcess::execute(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QStringLiteral("--window"),
            QString::number(childWindow(view->winId())), x, y, QStringLiteral("click"),
            QStringLiteral("--repeat"), QString::number(times), QString::number(button) });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: vst3_editor_child <plugin> <class uid> <picture folder>\n");
        return 2;
    }
    QTextStream out(stdout);
    Vst3PluginHost host;
    if (host.loadPlugin(args.at(1), args.at(2)) != Vst3PluginHost::NoError) {
        out << "load failed\n";
        return 3;
    }

    // Audio runs meanwhile, a block every 5 ms, as the rack would run it.
    host.setupProcessing(2, 48000, 256);
    host.setActive(true);
    host.setProcessing(true);
    std::vector<float> left(256);
    std::vector<float> right(256);
    qint64 sample = 0;
    QTimer audio;
    QObject::connect(&audio, &QTimer::timeout, [&] {
        for (int i = 0; i < 256; ++i, ++sample)
            left[size_t(i)] = right[size_t(i)] = float(0.3 * std::sin(double(sample) * 0.13));
        float *ch[2] = { left.data(), right.data() };
        host.process(ch, ch, 2, 256);
    });
    audio.start(5);

    Vst3EditorWindow window;
    QWidget *view = host.createPluginView(&window);
    if (!view) {
        out << "no view\n";
        return 4;
    }
    window.setPluginHost(&host);
    window.setPluginView(view);
    window.setPluginName(host.getPluginInfo().name);
    window.show();
    // Until the plug-in has painted (a busy machine may take a while).
    QElapsedTimer painting;
    painting.start();
    do
        settle(250);
    while (painting.elapsed() < 15000 && plain(grab(view, view->size())));
    settle(500);
    QSize child;
    const int children = childWindows(view->winId(), &child);
    out << "container " << view->width() << " " << view->height() << "\n";
    out << "window " << window.width() << " " << window.height() << "\n";
    out << "resizable " << (host.isEditorResizable() ? 1 : 0) << "\n";
    out << "window-limits " << window.minimumWidth() << " " << window.minimumHeight() << " "
        << window.maximumWidth() << " " << window.maximumHeight() << "\n";
    out << "plugin-window " << children << " " << child.width() << " " << child.height() << "\n";
    const QImage shot = grab(view, view->size());
    shot.save(args.at(3) + QStringLiteral("/editor.png"));

    // The empty frame: the same window with nothing embedded.
    Vst3EditorWindow empty;
    auto *blank = new QWidget(&empty);
    blank->setMinimumSize(view->size());
    blank->resize(view->size());
    empty.setPluginView(blank);
    empty.move(window.pos());
    window.hide();
    empty.show();
    settle(500);
    const QImage frame = grab(blank, view->size());
    frame.save(args.at(3) + QStringLiteral("/empty.png"));
    empty.hide();
    qsizetype differing = 0;
    if (frame.size() == shot.size())
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != frame.pixel(x, y);
    else
        differing = -1;
    out << "differing " << differing << " of " << qsizetype(shot.width()) * shot.height() << "\n";

    window.show();
    settle(300);
    if (args.size() >= 7 && args.at(4) == QLatin1String("click")) {
        click(view, args.at(5), args.at(6), 1, 1);
        settle(800);
        grab(view, view->size()).save(args.at(3) + QStringLiteral("/clicked.png"));
        childWindows(view->winId(), &child);
        out << "after-click " << view->width() << " " << view->height() << " " << child.width()
            << " " << child.height() << " " << window.width() << " " << window.height() << "\n";
        window.resize(view->width() - 100, view->height() - 60);
        settle(800);
        childWindows(view->winId(), &child);
        out << "after-user-resize " << view->width() << " " << view->height() << " "
            << child.width() << " " << child.height() << " " << window.width() << " "
            << window.height() << "\n";
    }
    if (args.size() >= 7 && args.at(4) == QLatin1String("report")) {
        // Pages of the editor's list, scrolled with the wheel at X, Y.
        for (int page = 1; page <= 14; ++page) {
            click(view, args.at(5), args.at(6), 5, 27);
            settle(300);
            grab(view, view->size())
                .save(args.at(3)
                    + QStringLiteral("/report-%1.png").arg(page, 2, 10, QLatin1Char('0')));
        }
    }
    qInstallMessageHandler(handler);
    const WId container = view->winId();
    host.closeEditor();
    out << "open-after-close " << (host.isEditorOpen() ? 1 : 0) << "\n";
    out << "plugin-window-after-close " << childWindows(container, nullptr) << "\n";
    out << "handlers-left " << g_dropped.size() << "\n";
    settle(400);
    qInstallMessageHandler(nullptr);
    audio.stop();
    host.setProcessing(false);
    host.setActive(false);
    out << "done\n";
    out.flush();
    return 0;
}

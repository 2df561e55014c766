#include "effectswindow/Vst3EditorWindow.h"

#include "vst3/Vst3PluginHost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

Vst3EditorWindow::Vst3EditorWindow(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    m_editorLayout = new QVBoxLayout(this);
    m_editorLayout->setContentsMargins(0, 0, 0, 0);
    m_editorLayout->setSpacing(0);
    setLayout(m_editorLayout);
}

void Vst3EditorWindow::setPluginView(QWidget *view)
{
    if (m_pluginView) {
        m_pluginView->hide();
        m_editorLayout->removeWidget(m_pluginView);
        m_pluginView = nullptr;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (view) {
        m_pluginView = view;
        m_editorLayout->addWidget(view);
        // The host gives the view the editor's size as its minimum.
        setMinimumSize(view->minimumSize());
        m_editorLayout->activate();
        adjustSize();
        // A view that can be made smaller still opens at its own size.
        resize(view->size().expandedTo(minimumSize()));
        // A view that cannot resize gets a window the user cannot resize
        // either, at the view's own size (its minimum, given by the host).
        if (m_pluginHost && !m_pluginHost->isEditorResizable())
            setFixedSize(view->minimumSize());
    } else {
        resize(400, 300);
    }
}

void Vst3EditorWindow::setPluginHost(Vst3PluginHost *host)
{
    m_pluginHost = host;
}

void Vst3EditorWindow::setPluginName(const QString &name)
{
    setWindowTitle(name + tr(" - ORVIX VST3 Editor"));
}

// Places are the top left corner of the window's content, not of its frame:
// a window shown again before the window manager framed it has no frame yet,
// and the same point would put it a title bar higher.
std::optional<QPoint> Vst3EditorWindow::lastPosition() const
{
    if (isVisible())
        return geometry().topLeft();
    if (m_hasLastPosition)
        return m_lastPosition;
    return std::nullopt;
}

void Vst3EditorWindow::setLastPosition(const QPoint &position)
{
    m_lastPosition = position;
    m_hasLastPosition = true;
    if (isVisible())
        setGeometry(QRect(position, size()));
}

QPoint Vst3EditorWindow::onScreen(const QPoint &place) const
{
    // A stored place may lie off the screens of this run. Decided here, before
    // the window manager frames the window: a watch of the window's moves would
    // see it pass through its frame's corner while it is framed.
    const QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return place;
    const QRect area = screen->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int maxX = std::max(area.left(), area.left() + area.width() - width());
    const int maxY = std::max(area.top() + titleBar, area.top() + area.height() - height());
    return QPoint(std::clamp(place.x(), area.left(), maxX),
        std::clamp(place.y(), area.top() + titleBar, maxY));
}

void Vst3EditorWindow::closeEvent(QCloseEvent *event)
{
    if (QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
    emit editorWindowClosed();
}

void Vst3EditorWindow::hideEvent(QHideEvent *event)
{
    m_lastPosition = geometry().topLeft();
    m_hasLastPosition = true;
    QDialog::hideEvent(event);
}

void Vst3EditorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_hasLastPosition)
        setGeometry(QRect(onScreen(m_lastPosition), size()));
    if (m_pluginHost && m_pluginView) {
        // Some editors paint only after a size change once they are mapped.
        QTimer::singleShot(150, this, [this] {
            if (m_pluginHost)
                m_pluginHost->nudgeEditorSize();
        });
    }
}

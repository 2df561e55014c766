/*
 * Builds the tray icon and its menu once and wires them to the window: showing runs the callback
 * passed in, quitting closes the window.
 */
#include "mainwindow/MainWindowTray.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

MainWindowTray::MainWindowTray(QWidget *window, std::function<void()> showFront)
    : m_icon(new QSystemTrayIcon(window))
    , m_menu(std::make_unique<QMenu>())
{
    m_icon->setIcon(QIcon(QStringLiteral(":/images/images/orvix_icon.png")));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon->setVisible(true);
    QAction *showAction
        = m_menu->addAction(tr("Show", "Tray menu: bring the main window to the front"));
    QAction *quitAction = m_menu->addAction(tr("Quit"));
    QObject::connect(showAction, &QAction::triggered, window, showFront);
    QObject::connect(quitAction, &QAction::triggered, window, &QWidget::close);
    // The icon does not take ownership of the menu, which is why this object holds it.
    m_icon->setContextMenu(m_menu.get());
    QObject::connect(m_icon, &QSystemTrayIcon::activated, window,
        [showFront](QSystemTrayIcon::ActivationReason reason) {
            // Other activations, such as a single click, are ignored.
            if (reason == QSystemTrayIcon::DoubleClick)
                showFront();
        });
}

MainWindowTray::~MainWindowTray() = default;

void MainWindowTray::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>

class QMenu;
class QString;
class QSystemTrayIcon;
class QWidget;

// The main window's tray icon and its menu ("Show", "Quit"); a double click
// brings the window to the front. Without a tray (offscreen, some desktops)
// the icon stays an object only: its tool tip and menu are kept for when one
// appears. GUI thread; owned by the main window.
class MainWindowTray
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowTray)

public:
    MainWindowTray(QWidget *window, std::function<void()> showFront);
    ~MainWindowTray();

    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu.get(); }
    void setToolTip(const QString &text);

private:
    // A child of the window.
    QSystemTrayIcon *m_icon;
    std::unique_ptr<QMenu> m_menu;
};

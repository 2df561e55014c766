#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;
class SettingsManager;

// The relaunch questions after the UI scale, the theme or the language
// changed: a burst of changes asks once, a question waits while another is
// open, and "Later" keeps quiet about that value. GUI thread; owned by the
// main window, which hands it the relaunch.
class RestartPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    RestartPrompts(QWidget *guard, SettingsManager *settings, std::function<void()> relaunch);

    // The values this run started with; a change back to them asks nothing.
    void rememberStartupValues();
    void onUiScaleSettingsChanged();
    void onThemeSettingsChanged();
    void onLanguageSettingsChanged();
    void promptUiScaleRestart();
    void promptThemeRestart();
    void promptLanguageRestart();

private:
    void askRelaunch(const QString &text, const std::function<void()> &onLater);

    QWidget *m_guard;
    SettingsManager *m_settings;
    std::function<void()> m_relaunch;
    QTimer m_uiScalePromptTimer;
    QTimer m_themePromptTimer;
    QTimer m_languagePromptTimer;
    int m_startupUiScale = 100;
    int m_dismissedUiScale = -1;
    QString m_startupTheme = QStringLiteral("dark");
    QString m_dismissedTheme;
    QString m_startupLanguage = QStringLiteral("system");
    QString m_dismissedLanguage;
    bool m_restartPromptOpen = false;
};

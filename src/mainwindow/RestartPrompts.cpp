/*
 * Asks the user to relaunch when a setting that is read at startup has changed. Each change
 * restarts a single-shot timer; when it fires, the matching prompt compares the current value with
 * the one from startup and the one last put off, and asks only if it differs from both. The three
 * prompts share one flag, so a prompt that finds another question open tries again later. The
 * startup values have to be remembered before the first change, or the comparison runs against the
 * defaults.
 */
#include "RestartPrompts.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"

#include <QPointer>
#include <QWidget>

RestartPrompts::RestartPrompts(QWidget *guard, SettingsManager *settings, std::function<void()> relaunch)
    : m_guard(guard)
    , m_settings(settings)
    , m_relaunch(std::move(relaunch))
{
    // Single shot, so one change leads to one check. The timers are members and die with this
    // object, which keeps the captured pointer valid.
    m_uiScalePromptTimer.setSingleShot(true);
    QObject::connect(&m_uiScalePromptTimer, &QTimer::timeout, [this] { promptUiScaleRestart(); });
    m_themePromptTimer.setSingleShot(true);
    QObject::connect(&m_themePromptTimer, &QTimer::timeout, [this] { promptThemeRestart(); });
    m_languagePromptTimer.setSingleShot(true);
    QObject::connect(&m_languagePromptTimer, &QTimer::timeout, [this] { promptLanguageRestart(); });
}

void RestartPrompts::rememberStartupValues()
{
    m_startupUiScale = m_settings->miscSettings.uiScalePercent;
    m_startupTheme = m_settings->miscSettings.themeName;
    m_startupLanguage = m_settings->miscSettings.languageCode;
}

void RestartPrompts::onUiScaleSettingsChanged()
{
    // A burst of changes asks once, counted from the last one.
    m_uiScalePromptTimer.start(1500);
}

void RestartPrompts::onThemeSettingsChanged()
{
    // Starting a running timer begins the 500 ms again, so several quick changes lead to one
    // check.
    m_themePromptTimer.start(500);
}

void RestartPrompts::onLanguageSettingsChanged()
{
    m_languagePromptTimer.start(500);
}

void RestartPrompts::askRelaunch(const QString &text, const std::function<void()> &onLater)
{
    m_restartPromptOpen = true;
    const QString relaunchNow = tr("Relaunch now");
    // The box lets events run while it is open, so the guard widget may be destroyed meanwhile,
    // and this object with it. The tracked pointer turns null then, and members are touched only
    // after testing it.
    QPointer<QWidget> self(m_guard);
    Util::multiButtonMessageBox(tr("Relaunch required"), text, {relaunchNow, tr("Later")},
                                [this, self, relaunchNow, onLater](const QString &clicked) {
                                    if (!self)
                                        return;
                                    // Any answer other than the relaunch button counts as later.
                                    // The comparison uses the translated label, so it must be the
                                    // same string that was given to the box.
                                    if (clicked == relaunchNow)
                                        m_relaunch();
                                    else
                                        onLater();
                                },
                                nullptr);
    // Cleared only after the answer has been handled, so a waiting prompt cannot open on top of
    // it.
    if (self)
        m_restartPromptOpen = false;
}

void RestartPrompts::promptUiScaleRestart()
{
    const int current = m_settings->miscSettings.uiScalePercent;
    // Only the last value put off is remembered. Started at 100, then 125 and 150 each answered
    // with Later: the dismissed value is 150, so going back to 125 asks again, while going back to
    // 100 does not.
    if (current == m_startupUiScale || current == m_dismissedUiScale)
        return;
    if (m_restartPromptOpen) {
        // Nothing is recorded while waiting. The whole check runs again after 500 ms with the
        // value current by then, so a change taken back meanwhile asks nothing.
        m_uiScalePromptTimer.start(500);
        return;
    }
    askRelaunch(tr("Changing the UI scale to %1% takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(current),
                [this, current] { m_dismissedUiScale = current; });
}

void RestartPrompts::promptThemeRestart()
{
    const QString current = m_settings->miscSettings.themeName;
    if (current == m_startupTheme || current == m_dismissedTheme)
        return;
    if (m_restartPromptOpen) {
        m_themePromptTimer.start(500);
        return;
    }
    // Any name other than light and system is shown as Dark.
    QString name = tr("Dark");
    if (current == QLatin1String("light"))
        name = tr("Light");
    else if (current == QLatin1String("system"))
        name = tr("System");
    // The lambda keeps the value this question was about; a different value chosen while the box
    // is open is therefore not marked as put off.
    askRelaunch(tr("Changing the theme to \"%1\" takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(name),
                [this, current] { m_dismissedTheme = current; });
}

void RestartPrompts::promptLanguageRestart()
{
    const QString current = m_settings->miscSettings.languageCode;
    if (current == m_startupLanguage || current == m_dismissedLanguage)
        return;
    if (m_restartPromptOpen) {
        m_languagePromptTimer.start(500);
        return;
    }
    // Stays System when the code is not in the list of available languages.
    QString name = tr("System");
    for (const auto &language : Util::availableLanguages()) {
        if (language.first == current)
            name = language.second;
    }
    askRelaunch(tr("Changing the language to \"%1\" takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(name),
                [this, current] { m_dismissedLanguage = current; });
}

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class OrvixSourceServer;
class SettingsManager;
class TitlePacer;
class WindowPrompts;

// The ORVIX Link server that another instance streams into: started on the
// configured port (or the one it fell back to), restarted when its settings
// change, and its client's events passed on. While the configured link
// password cannot be read it refuses every sender and the user is told so.
// GUI thread; owned by the station service.
class LinkServerService : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The audio chain hands the new server its link source node.
        std::function<void(OrvixSourceServer *)> attachToChain;
        // The link client came or went: the mixer shows it, the link input opens or closes.
        std::function<void(
            bool connected, const QString &codec, int bitrate, int sampleRate, int channels)>
            clientStatus;
        std::function<void(const QString &song)> songTitle;
        // A bound port other than the configured one: saved and named in a later notice.
        std::function<void(
            quint16 bound, int &configured, const QString &title, const QString &text)>
            applyPortFallback;
        // The same, with the notice returned (empty when nothing moved).
        std::function<QString(quint16 bound, int &configured, const QString &text)> adoptBoundPort;
        // The settings window shows the port the server took.
        std::function<void()> refreshPort;
        std::function<void(bool visible)> setLinkChannelVisible;
    };

    LinkServerService(
        SettingsManager *settings, WindowPrompts *prompts, Hooks hooks, QObject *parent = nullptr);

    OrvixSourceServer *server() const { return m_linkServer; }
    // Starts it when enabled.
    void setupLinkServer();
    // Frees the link port at once (a relaunched instance wants it).
    void stopLinkServer();
    void onLinkSettingsChanged();
    // A station's listener count goes to the link client.
    void sendListenerCount(int count);
    // The password is read once more; the server restarts with it when it can.
    void retryUnreadablePassword();

    // A link title is logged once per change, at most this often.
    static constexpr int kTitleLogIntervalMs = 1000;
    // Shorter for tests; 0 or less keeps the present value.
    void setTitleLogInterval(int ms);

private:
    // Shuts the server's door when the password cannot be read; true then.
    bool closeIfPasswordUnreadable();
    void tellPasswordUnreadable();
    void onLinkClientConnected(const QString &codec, int bitrate, int sampleRate, int channels);
    void onLinkClientDisconnected();
    void onLinkSongTitle(const QString &song);
    void logSongTitle(const QString &song);

    SettingsManager *m_settings;
    WindowPrompts *m_prompts;
    Hooks m_hooks;
    OrvixSourceServer *m_linkServer = nullptr;
    TitlePacer *m_titleLog = nullptr;
};

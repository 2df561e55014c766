#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class CommandDispatcher;
class CommandRouter;
class NetworkCommandServer;
class QObject;
class SettingsManager;
class WindowPrompts;

// The UDP command server and its router, started from the Network control
// settings and started again when they change; a server that cannot listen
// is named in a message, never silent. GUI thread (the router hands each
// command to the dispatcher directly); owned by the main window.
class NetworkControl
{
    Q_DECLARE_TR_FUNCTIONS(NetworkControl)

public:
    // routerOwner: the router's parent (the main window); prompts tell the
    // user; refreshPort: the settings page shows the port the server really took.
    NetworkControl(QObject *routerOwner, WindowPrompts *prompts, SettingsManager *settings,
        CommandDispatcher *dispatcher, std::function<void()> refreshPort);
    ~NetworkControl();
    NetworkControl(const NetworkControl &) = delete;
    NetworkControl &operator=(const NetworkControl &) = delete;

    // At start: failures are shown once the event loop runs.
    void start();
    // After the settings changed: stopped first, failures shown at once.
    void restart();

    CommandRouter *router() const { return m_router; }
    NetworkCommandServer *server() const { return m_server.get(); }

private:
    // Starts the server on the configured port; false (reported) when it
    // is disabled or does not listen.
    bool listen(bool deferred);
    void reportFailure(bool deferred, const QString &reason = {});

    WindowPrompts *m_prompts;
    SettingsManager *m_settings;
    std::function<void()> m_refreshPort;
    // A child of the router owner: the web remote holds it as long.
    CommandRouter *m_router = nullptr;
    std::unique_ptr<NetworkCommandServer> m_server;
};

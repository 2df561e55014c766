#pragma once

#include <QString>

#include <memory>

class UpdateManager;
class WebManager;

// The program's HTTP client (notification URLs and mails' web calls) and the
// update check, both made once at start. GUI thread; owned by the main
// window, which applies the Security settings' TLS rules to the client.
class WebAccess
{
public:
    // The site the update check asks; empty: the product's own. Set before
    // the window is built.
    static void setUpdateSiteUrl(const QString &url);

    explicit WebAccess(const QString &userAgent);
    ~WebAccess();
    WebAccess(const WebAccess &) = delete;
    WebAccess &operator=(const WebAccess &) = delete;

    WebManager *webManager() const { return m_webManager.get(); }
    UpdateManager *updateManager() const { return m_updateManager.get(); }

private:
    std::unique_ptr<WebManager> m_webManager;
    std::unique_ptr<UpdateManager> m_updateManager;
};

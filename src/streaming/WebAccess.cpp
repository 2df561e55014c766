#include "streaming/WebAccess.h"

#include "streaming/UpdateManager.h"
#include "streaming/WebManager.h"

namespace {

QString s_updateSiteUrl;

} // namespace

void WebAccess::setUpdateSiteUrl(const QString &url)
{
    s_updateSiteUrl = url;
}

WebAccess::WebAccess(const QString &userAgent)
    : m_webManager(std::make_unique<WebManager>())
{
    m_webManager->setUserAgent(userAgent);
    m_updateManager = s_updateSiteUrl.isEmpty() ? std::make_unique<UpdateManager>()
                                                : std::make_unique<UpdateManager>(s_updateSiteUrl);
}

WebAccess::~WebAccess() = default;

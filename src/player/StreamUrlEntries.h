#pragma once

#include "player/PlayerLibraryPart.h"

#include <QString>

// Stream addresses in the player: the "Add URL" dialog and its check of the
// address, URL entries of the library, and addresses dropped onto a deck or a
// pad. GUI thread (the check runs on the global pool); owned by the player
// window.
class StreamUrlEntries : public PlayerLibraryPart
{
    Q_OBJECT

public:
    // What addUrlToLibrary did: uid <= 0 is a failure with its reason.
    struct UrlAddResult
    {
        int uid = 0;
        bool duplicate = false;
        QString error;
    };

    explicit StreamUrlEntries(const PlayerLibraryContext &context);

    void connectWidgets();
    void showAddUrlDialog();
    UrlAddResult addUrlToLibrary(const QString &url, const QString &title);
    void loadUrlOnDeck(DeckWidget *deck, const QString &url);
    void loadUrlToPad(int bank, int pad, const QString &url);
    void onDeckUrlConnected(DeckWidget *deck, bool ok, const QString &title, const QString &artist);
    void onDeckUrlFailed(DeckWidget *deck, const QString &error);
    QString rememberedUrl() const { return m_rememberedUrl; }

private:
    QString m_rememberedUrl;
};

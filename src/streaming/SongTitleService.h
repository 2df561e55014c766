#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SettingsManager;
class SongFromApp;
class SongFromFile;
class SongFromNetwork;
class SongFromURL;
class SongFromWindowTitle;
class SongProtocolWriter;
class WindowPrompts;

// The player's song template filled with a track's title and artist; a
// lone "-" left by an empty artist and title counts as empty.
QString formatPlayerSong(const QString &format, const QString &title, const QString &artist);

// The song titles: the five song sources and their settings, the player's
// song on air, the prefix and suffix, the delivery to the stations and the
// song protocol file. It keeps the current song, which the main window's
// song line shows. GUI thread; owned by the main window, which fills its
// hooks once.
class SongTitleService : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Sends the current song to every station on air.
        std::function<void()> deliverToStations;
        std::function<int()> totalListeners;
    };

    // prompts tell the user when song from network cannot start.
    SongTitleService(SettingsManager *settings, WindowPrompts *prompts, Hooks hooks,
        QObject *parent = nullptr);
    ~SongTitleService() override;

    SongFromFile *songFromFile() const { return m_songFromFile.get(); }
    SongFromApp *songFromApp() const { return m_songFromApp.get(); }
    SongFromURL *songFromURL() const { return m_songFromURL.get(); }
    SongFromNetwork *songFromNetwork() const { return m_songFromNetwork.get(); }
    SongFromWindowTitle *songFromWindowTitle() const { return m_songFromWindowTitle.get(); }
    SongProtocolWriter *songProtocolWriter() const { return m_songProtocolWriter; }

    void updateSong(const QString &song);
    // The current song as given and as sent (with prefix and suffix).
    QString plainSong() const { return m_plainSong; }
    QString currentSong() const { return m_currentSong; }
    void updateSongUpdateSettings();
    // The sources the Song update settings switch on, as the stations go live
    // and the last one goes offline.
    void startSongSources();
    void stopSongSources();
    void applySongProtocolSettings();
    void onDeckTrackStartedOnAir(const QString &title, const QString &artist);
    void onPlayerSongSettingsChanged();
    void onSongFileSettingsChanged();
    void onSongAppSettingsChanged();
    void onSongUrlSettingsChanged();
    void onSongNetworkSettingsChanged();
    void onSongWindowTitleSettingsChanged();

signals:
    // The song as sent, each time a new one is taken.
    void currentSongChanged(const QString &song);

private:
    void runSongSources(bool start);

    SettingsManager *m_settings;
    WindowPrompts *m_prompts;
    Hooks m_hooks;
    QString m_plainSong;
    QString m_currentSong;
    std::unique_ptr<SongFromFile> m_songFromFile;
    std::unique_ptr<SongFromApp> m_songFromApp;
    std::unique_ptr<SongFromURL> m_songFromURL;
    std::unique_ptr<SongFromNetwork> m_songFromNetwork;
    std::unique_ptr<SongFromWindowTitle> m_songFromWindowTitle;
    SongProtocolWriter *m_songProtocolWriter = nullptr;
    // What the player last reported on air: a later change of the song
    // settings sends it again.
    QString m_onAirTitle;
    QString m_onAirArtist;
};

/*
 * Gathers song titles from five sources and from the player's own tracks into one current song.
 * Every source's change signal ends in updateSong, as does a player track once formatPlayerSong
 * has filled its template; there repeats are dropped, prefix and suffix added, and the result goes
 * to listeners, stations and the protocol file. The settings object is read afresh on each call,
 * so a settings change takes effect when the matching handler runs. Those handlers hand a source
 * its settings first and start it afterwards.
 */
#include "SongTitleService.h"

#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"
#include "streaming/SongFromApp.h"
#include "streaming/SongFromFile.h"
#include "streaming/SongFromNetwork.h"
#include "streaming/SongFromURL.h"
#include "streaming/SongFromWindowTitle.h"
#include "streaming/SongProtocolWriter.h"

#include <QDebug>

#include <algorithm>
#include <limits>

// Fills the template, then strips separators left by an empty field. With "%ARTIST% - %TITLE%", an
// empty artist and the title "Song" give " - Song", trimmed to "- Song" and cut to "Song"; an
// empty title leaves "Artist -", cut to "Artist". An empty result tells the callers to send
// nothing.
QString formatPlayerSong(const QString &format, const QString &title, const QString &artist)
{
    QString text = format;
    text.replace(QLatin1String("%ARTIST%"), artist);
    text.replace(QLatin1String("%TITLE%"), title);
    text = text.trimmed();
    // Loops because a template with several fields can leave more than one separator in a row: "-
    // - Song" needs two rounds.
    while (text.startsWith(QLatin1String("- ")))
        text = text.mid(2).trimmed();
    while (text.endsWith(QLatin1String(" -")))
        text = text.chopped(2).trimmed();
    // What is left of "%ARTIST% - %TITLE%" without both: no song at all.
    if (text == QLatin1String("-"))
        text.clear();
    return text;
}

SongTitleService::SongTitleService(SettingsManager *settings, WindowPrompts *prompts, Hooks hooks,
                                   QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
{
    // None of them starts here: the first station on air or a settings
    // change starts them.
    m_songFromFile = std::make_unique<SongFromFile>();
    m_songFromApp = std::make_unique<SongFromApp>();
    m_songFromURL = std::make_unique<SongFromURL>();
    m_songFromNetwork = std::make_unique<SongFromNetwork>();
    m_songFromWindowTitle = std::make_unique<SongFromWindowTitle>();
    // Freed by QObject as a child of this service, unlike the five sources, which the unique_ptr
    // members own.
    m_songProtocolWriter = new SongProtocolWriter(this);
    connect(m_songFromFile.get(), &SongFromFile::songChangedSignal, this, &SongTitleService::updateSong);
    connect(m_songFromApp.get(), &SongFromApp::songChangedSignal, this, &SongTitleService::updateSong);
    connect(m_songFromURL.get(), &SongFromURL::songChangedSignal, this, &SongTitleService::updateSong);
    connect(m_songFromNetwork.get(), &SongFromNetwork::songChangedSignal, this,
            &SongTitleService::updateSong);
    connect(m_songFromWindowTitle.get(), &SongFromWindowTitle::songChangedSignal, this,
            &SongTitleService::updateSong);
}

// Defined here because the header only forward-declares the source classes, and unique_ptr needs
// the complete types to delete them.
SongTitleService::~SongTitleService() = default;

void SongTitleService::onDeckTrackStartedOnAir(const QString &title, const QString &artist)
{
    // Remembered before the switch is checked, so that a track that began while player updates
    // were off can still be sent by onPlayerSongSettingsChanged once they are on.
    m_onAirTitle = title;
    m_onAirArtist = artist;
    const auto &song = m_settings->songUpdateSettings;
    if (!song.updateFromOrvixPlayer)
        return;
    const QString text = formatPlayerSong(song.orvixPlayerOutputFormat, title, artist);
    if (!text.isEmpty())
        updateSong(text);
}

// Hands over settings only; the file is written from updateSong when it takes a new title.
void SongTitleService::applySongProtocolSettings()
{
    const auto &protocol = m_settings->songProtocolSettings;
    m_songProtocolWriter->setEnabled(protocol.writeProtocolFile);
    m_songProtocolWriter->setFolder(protocol.folder);
    m_songProtocolWriter->setFileName(protocol.fileName);
    m_songProtocolWriter->setFormat(protocol.songFormat);
    m_songProtocolWriter->setDelimiter(protocol.delimiter);
}

void SongTitleService::startSongSources()
{
    runSongSources(true);
}

void SongTitleService::stopSongSources()
{
    runSongSources(false);
}

// Touches only the sources switched on in the settings. One that has just been switched off is
// stopped by its own settings handler, not here.
void SongTitleService::runSongSources(bool start)
{
    const auto &song = m_settings->songUpdateSettings;
    // A generic lambda, as the five sources are different classes that merely share the names
    // start and stop.
    const auto run = [start](auto *source) {
        if (start)
            source->start();
        else
            source->stop();
    };
    // The text file starts only when it can be read from.
    if (song.updateFromTextFile && (!start || m_songFromFile->setFilePath(song.textFilePath) == 0))
        run(m_songFromFile.get());
    if (song.updateFromApplication)
        run(m_songFromApp.get());
    if (song.updateFromURL)
        run(m_songFromURL.get());
    if (song.updateFromNetwork)
        run(m_songFromNetwork.get());
    if (song.updateFromWindowTitle)
        run(m_songFromWindowTitle.get());
}

// Passes the settings to every source that is switched on, without starting any. Each source's
// settings handler calls it, so a change to one source also hands the others their current values
// again.
void SongTitleService::updateSongUpdateSettings()
{
    const auto &song = m_settings->songUpdateSettings;
    // A source that is switched off keeps what it was given before.
    if (song.updateFromTextFile) {
        m_songFromFile->setFilePath(song.textFilePath);
        m_songFromFile->setReadMode(song.songFileReadMode);
        m_songFromFile->setOutputFormat(song.songFileOutputFormat);
    }
    if (song.updateFromApplication) {
        // Refused on this platform; nothing to tell here.
        m_songFromApp->setAppName(song.applicationName);
        m_songFromApp->setOutputFormat(song.applicationOutputFormat);
    }
    if (song.updateFromURL) {
        m_songFromURL->setURL(song.URL);
        // Whole seconds, at least one: a hand-edited 0 would poll every millisecond.
        m_songFromURL->setUpdateInterval(int(std::clamp<qint64>(
            qint64(song.updateInterval) * 1000, 1000, std::numeric_limits<int>::max())));
    }
    if (song.updateFromNetwork) {
        qDebug().noquote() << "Updating song from network";
        // Port and protocol are checked one by one, and a failure does not end the set-up: the
        // user may see both messages, and the formats are still applied. The error text is fetched
        // straight after the call it belongs to.
        if (m_songFromNetwork->setPort(song.port) != SongFromNetwork::NoError)
            m_prompts->userMessage(WindowPrompts::Icon::Critical, tr("Error"),
                tr("Failed to set port for song from network:\n\n%1")
                    .arg(m_songFromNetwork->getLastErrorMessage()));
        if (m_songFromNetwork->setProtocol(song.protocol) != SongFromNetwork::NoError)
            m_prompts->userMessage(WindowPrompts::Icon::Critical, tr("Error"),
                tr("Failed to set protocol for song from network:\n\n%1")
                    .arg(m_songFromNetwork->getLastErrorMessage()));
        m_songFromNetwork->setInputFormat(song.networkInputFormat);
        m_songFromNetwork->setOutputFormat(song.networkOutputFormat);
    }
    if (song.updateFromWindowTitle) {
        m_songFromWindowTitle->setAppName(song.windowTitleAppName);
        m_songFromWindowTitle->setRemoveText(song.windowTitleRemoveText);
    }
}

// Sends the track on air again with the changed template. An empty title means no track has been
// reported yet, or one without a title. If the new template yields the same text, updateSong drops
// it.
void SongTitleService::onPlayerSongSettingsChanged()
{
    const auto &song = m_settings->songUpdateSettings;
    if (!song.updateFromOrvixPlayer || m_onAirTitle.isEmpty())
        return;
    const QString text = formatPlayerSong(song.orvixPlayerOutputFormat, m_onAirTitle, m_onAirArtist);
    if (!text.isEmpty())
        updateSong(text);
}


// Starting does not wait for a station: a source switched on runs at once.
void SongTitleService::onSongFileSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromTextFile) {
        m_songFromFile->stop();
        return;
    }
    // Settings go in before the start, so the source does not begin with its earlier path or
    // format.
    updateSongUpdateSettings();
    m_songFromFile->start();
}

void SongTitleService::onSongAppSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromApplication) {
        m_songFromApp->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromApp->start();
}

void SongTitleService::onSongUrlSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromURL) {
        m_songFromURL->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromURL->start();
}

void SongTitleService::onSongNetworkSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromNetwork) {
        m_songFromNetwork->stop();
        return;
    }
    updateSongUpdateSettings();
    // The port and protocol have been handed over just before; a failure to start is reported
    // separately from a failure to set them.
    if (m_songFromNetwork->start() != SongFromNetwork::NoError)
        m_prompts->message(WindowPrompts::Icon::Critical, tr("Error"),
            tr("Failed to start song update from network:\n\n%1")
                .arg(m_songFromNetwork->getLastErrorMessage()));
}

void SongTitleService::onSongWindowTitleSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromWindowTitle) {
        m_songFromWindowTitle->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromWindowTitle->start();
}

// The single way in for a new title, whichever source it comes from, so the last one to report a
// change wins. Both hooks must be filled, since calling an empty std::function throws.
void SongTitleService::updateSong(const QString &song)
{
    // Compares the title without prefix and suffix, so a changed prefix alone sends nothing until
    // a different title arrives. An empty first title is dropped too, as m_plainSong starts out
    // empty.
    if (m_plainSong == song)
        return;
    const auto &settings = m_settings->songUpdateSettings;
    const QString composed = settings.songPrefix + song + settings.songSuffix;
    // Both are stored before the signal and the hook run, because deliverToStations gets no
    // argument and whoever it reaches can only ask currentSong() for the text. It also makes a
    // nested call with the same title end at the check above.
    m_plainSong = song;
    m_currentSong = composed;
    emit currentSongChanged(composed);
    qInfo().noquote() << "Song updated:" << composed;
    m_hooks.deliverToStations();
    // The listeners are counted only when the file is really written, at that moment.
    if (m_songProtocolWriter->isEnabled())
        m_songProtocolWriter->write(composed, m_hooks.totalListeners());
}

/*
 * Answers a remote side's questions about the player as JSON and carries out its loads, show edits
 * and control changes. Tracks are named by uid and turned into rows at the time of the call, since
 * rows shift as the library changes. Library and show list pages are limited by entry count and by
 * bytes, and carry a revision by which the caller can notice a change. The commands check their
 * request first and answer with an empty text on success or a fixed word for the refusal. The
 * crossfader, soundboard and show list widgets may be null, and then their setters do nothing.
 */
#include "PlayerRemoteBackend.h"

#include "foundation/Util.h"
#include "player/ShowFiles.h"
#include "player/ShowListController.h"
#include "player/ShowPlayback.h"
#include "settings/SettingsManager.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// The first characters of a text, never ending inside a surrogate pair, so a
// page cut there stays valid UTF-8.
QString cutText(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    int end = length;
    // With a length of 300, a high surrogate at index 299 would lose its partner, so the cut falls
    // at 299 instead.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

// The text lengths count UTF-16 units while the budget counts bytes of UTF-8 JSON: 300 units can
// take 900 bytes, so the entry count alone does not bound a page.
constexpr int kPageTextLength = 300;
constexpr int kSearchLength = 100;
constexpr int kPageMaxCount = 100;
constexpr qsizetype kPageBudgetBytes = 40000;
constexpr int kIndexCacheSize = 4;
constexpr int kShowListCapacity = 5000;

void combineRevision(quint64 &h, size_t value)
{
    // The shifted terms use the old h, so the order of the values matters: the same pads in
    // another order normally give another result.
    h ^= quint64(value) + 0x9E3779B9ull + (h << 6) + (h >> 2);
}

} // namespace

// Keeps the address of the controller's entry list, not a copy, so later calls see the show as it
// is then. showList is dereferenced here, so it must not be null and must outlive this object.
PlayerRemoteBackend::PlayerRemoteBackend(const Widgets &widgets, SettingsManager *settings,
    const QList<LibraryRow> *libraryRows, ShowListController *showList, ShowPlayback *show,
    ShowFiles *showFiles, Hooks hooks)
    : m_deckA(widgets.deckA)
    , m_deckB(widgets.deckB)
    , m_crossfader(widgets.crossfader)
    , m_soundboard(widgets.soundboard)
    , m_showListWidget(widgets.showList)
    , m_settings(settings)
    , m_libraryRows(libraryRows)
    , m_showEntries(&showList->entries())
    , m_showList(showList)
    , m_show(show)
    , m_showFiles(showFiles)
    , m_hooks(std::move(hooks))
{ }

void PlayerRemoteBackend::appendTrackTextFields(QJsonObject &entry, const LibraryRow &row)
{
    entry.insert(QStringLiteral("title"), cutText(row.title, kPageTextLength));
    entry.insert(QStringLiteral("artist"), cutText(row.artist, kPageTextLength));
    entry.insert(QStringLiteral("album"), cutText(row.album, kPageTextLength));
    entry.insert(QStringLiteral("comment"), cutText(row.comment, kPageTextLength));
    // The tags are joined before the cut, so the limit holds for the whole text and the last tag
    // may be shortened. Search and sort use the same join.
    entry.insert(
        QStringLiteral("tags"), cutText(row.tags.join(QStringLiteral(", ")), kPageTextLength));
}

bool PlayerRemoteBackend::fitsPageBudget(const QJsonObject &entry, qsizetype &used, bool first)
{
    // The extra byte stands for the comma between entries.
    const qsizetype size = QJsonDocument(entry).toJson(QJsonDocument::Compact).size() + 1;
    // The first entry passes whatever its size; otherwise one oversized entry would give an empty
    // page and a caller paging by offset could not get past it. With 39900 bytes used, an entry of
    // 151 is refused, and used stays as it was.
    if (!first && used + size > kPageBudgetBytes)
        return false;
    used += size;
    return true;
}

// Gives the library rows that match the search, in the wanted order, and keeps the last few
// results so that paging through one list does not filter and sort again for each page. The result
// holds row numbers, valid only for the library revision they were made from.
QList<int> PlayerRemoteBackend::libraryIndexList(
    const QString &search, int sortKey, bool descending)
{
    const int rows = int(m_libraryRows->size());
    for (int i = 0; i < m_libraryIndexCache.size(); ++i) {
        const LibraryIndexCacheEntry &entry = m_libraryIndexCache.at(i);
        if (entry.revision == m_hooks.libraryRevision() && entry.rows == rows
            && entry.search == search && entry.sortKey == sortKey
            && entry.descending == descending) {
            // Moving the hit to the front keeps the list ordered by last use, so the trim at the
            // end drops the entry unused for longest. After the move the reference no longer
            // stands for the hit, hence the read from the front.
            m_libraryIndexCache.move(i, 0);
            ++m_libraryIndexCacheHits;
            return m_libraryIndexCache.first().indices;
        }
    }
    QList<int> indices;
    for (int i = 0; i < rows; ++i) {
        const LibraryRow &row = m_libraryRows->at(i);
        // An empty search matches every row. The fields are tested in full, so a hit may lie
        // beyond the text that the page shows after its cut.
        if (search.isEmpty() || row.title.contains(search, Qt::CaseInsensitive)
            || row.artist.contains(search, Qt::CaseInsensitive)
            || row.album.contains(search, Qt::CaseInsensitive)
            || row.comment.contains(search, Qt::CaseInsensitive)
            || row.tags.join(QStringLiteral(", ")).contains(search, Qt::CaseInsensitive))
            indices.append(i);
    }
    // A key outside 1 to 6 leaves the library's own order. Key 4 is the duration, compared as a
    // number below, and key 6 reaches the comment through the default case.
    if (sortKey >= 1 && sortKey <= 6) {
        auto text = [this, sortKey](int i) -> QString {
            const LibraryRow &row = m_libraryRows->at(i);
            switch (sortKey) {
            case 1:
                return row.title;
            case 2:
                return row.artist;
            case 3:
                return row.album;
            case 5:
                return row.tags.join(QStringLiteral(", "));
            default:
                return row.comment;
            }
        };
        // Stable in both directions: equal keys keep the library's order.
        auto less = [this, sortKey, text](int a, int b) {
            if (sortKey == 4)
                return m_libraryRows->at(a).duration < m_libraryRows->at(b).duration;
            return text(a).compare(text(b), Qt::CaseInsensitive) < 0;
        };
        // Descending swaps the arguments and does not reverse a sorted list: if rows 2 and 5 share
        // a title, 2 stays ahead of 5 both ways, where a reversal would turn them round.
        if (descending)
            std::stable_sort(
                indices.begin(), indices.end(), [less](int a, int b) { return less(b, a); });
        else
            std::stable_sort(indices.begin(), indices.end(), less);
    }
    m_libraryIndexCache.prepend(
        { m_hooks.libraryRevision(), rows, search, sortKey, descending, indices });
    while (m_libraryIndexCache.size() > kIndexCacheSize)
        m_libraryIndexCache.removeLast();
    return indices;
}

QJsonObject PlayerRemoteBackend::libraryPageJson(
    int offset, int count, const QString &search, int sortKey, bool descending)
{
    // Trimmed and cut before the lookup, so " abc " and "abc" share one cache entry.
    const QString text = cutText(search.trimmed(), kSearchLength);
    const QList<int> indices = libraryIndexList(text, sortKey, descending);
    const int matches = int(indices.size());
    const int start = std::max(0, offset);
    const int limit = std::clamp(count, 0, kPageMaxCount);
    QJsonArray tracks;
    qsizetype used = 0;
    // Stops at the last match, at the limit or when the byte budget is used up. A page may thus
    // hold fewer tracks than asked for, and the next offset follows from the number of tracks
    // received, not from count.
    for (int i = start; i < matches && tracks.size() < limit; ++i) {
        const LibraryRow &row = m_libraryRows->at(indices.at(i));
        QJsonObject entry;
        entry.insert(QStringLiteral("uid"), row.uid);
        appendTrackTextFields(entry, row);
        entry.insert(QStringLiteral("duration"), row.duration);
        entry.insert(QStringLiteral("missing"), !row.fileExists);
        entry.insert(QStringLiteral("url"), row.isUrl());
        if (!fitsPageBudget(entry, used, tracks.isEmpty()))
            break;
        tracks.append(entry);
    }
    QJsonObject page;
    page.insert(QStringLiteral("matches"), matches);
    // An offset past the end is reported as the number of matches: offset 200 with 120 matches
    // gives 120 and no tracks.
    page.insert(QStringLiteral("offset"), std::min(start, matches));
    page.insert(QStringLiteral("revision"), m_hooks.libraryRevision());
    page.insert(QStringLiteral("total"), int(m_libraryRows->size()));
    page.insert(QStringLiteral("tracks"), tracks);
    return page;
}

// Derives the revision from the pads' contents, without a counter. Equal contents give an equal
// number, so values can be compared for equality but tell nothing about which is newer.
int PlayerRemoteBackend::soundboardRevision() const
{
    if (!m_soundboard)
        return 0;
    quint64 h = 0;
    for (int bank = 0; bank < SoundboardWidget::kBankCount; ++bank) {
        for (int pad = 0; pad < SoundboardWidget::kPadsPerBank; ++pad) {
            combineRevision(h, qHash(qint64(m_soundboard->padUid(bank, pad)), 0));
            combineRevision(h, qHash(m_soundboard->padTitle(bank, pad), 0));
            // The duration counts in tenths of a second: 12.31 and 12.34 both become 123 and leave
            // the revision unchanged.
            combineRevision(
                h, qHash(qint64(std::llround(m_soundboard->padDuration(bank, pad) * 10.0)), 0));
        }
    }
    // Keeps 31 bits, so the result is never negative as an int.
    return int(h & 0x7FFFFFFFull);
}

QJsonObject PlayerRemoteBackend::soundboardJson() const
{
    QJsonArray banks;
    for (int bank = 0; bank < SoundboardWidget::kBankCount; ++bank) {
        QJsonArray pads;
        for (int pad = 0; pad < SoundboardWidget::kPadsPerBank; ++pad) {
            if (!m_soundboard || m_soundboard->isPadEmpty(bank, pad)) {
                // An empty pad holds its place as null, so the position in the array remains the
                // pad number. Without a soundboard the full grid of nulls is sent.
                pads.append(QJsonValue::Null);
                continue;
            }
            QJsonObject entry;
            entry.insert(QStringLiteral("uid"), m_soundboard->padUid(bank, pad));
            entry.insert(QStringLiteral("title"), m_soundboard->padTitle(bank, pad));
            entry.insert(QStringLiteral("duration"), m_soundboard->padDuration(bank, pad));
            pads.append(entry);
        }
        banks.append(pads);
    }
    QJsonObject board;
    board.insert(QStringLiteral("banks"), banks);
    // The grid's shape is written out here and not derived from kPadsPerBank, so the two have to
    // be changed together.
    board.insert(QStringLiteral("columns"), 4);
    board.insert(QStringLiteral("rows"), 4);
    board.insert(QStringLiteral("revision"), soundboardRevision());
    return board;
}

QJsonObject PlayerRemoteBackend::showListPageJson(int offset, int count) const
{
    const int total = int(m_showEntries->size());
    const int start = std::clamp(offset, 0, total);
    // With 10 entries, offset 8 and count 5 this gives 2; a negative count gives 0.
    const int n = std::max(0, std::min(count, total - start));
    QHash<int, int> rowOfUid;
    // One map for the whole page spares a search through the library for each entry. It is rebuilt
    // on every call, so it cannot go stale.
    for (int i = int(m_libraryRows->size()) - 1; i >= 0; --i)
        rowOfUid.insert(m_libraryRows->at(i).uid, i); // the first row of a uid wins
    QJsonArray tracks;
    qsizetype used = 0;
    for (int i = start; i < start + n; ++i) {
        const ShowEntry &show = m_showEntries->at(i);
        const auto found = rowOfUid.constFind(show.uid);
        QJsonObject entry;
        entry.insert(QStringLiteral("uid"), show.uid);
        // An entry with uid 0, or whose track has left the library, is still sent, with the same
        // keys and marked missing. Leaving it out would shift the later entries away from their
        // show list rows, which remoteRemoveFromShow checks together with the uid.
        if (show.uid != 0 && found != rowOfUid.constEnd()) {
            const LibraryRow &row = m_libraryRows->at(found.value());
            appendTrackTextFields(entry, row);
            entry.insert(QStringLiteral("duration"), row.duration);
            entry.insert(QStringLiteral("missing"), !row.fileExists);
            entry.insert(QStringLiteral("url"), row.isUrl());
        } else {
            entry.insert(QStringLiteral("title"), tr("[Unresolved]"));
            for (const char *key : { "artist", "album", "tags", "comment" })
                entry.insert(QLatin1String(key), QString());
            entry.insert(QStringLiteral("duration"), 0.0);
            entry.insert(QStringLiteral("missing"), true);
            entry.insert(QStringLiteral("url"), false);
        }
        if (!fitsPageBudget(entry, used, tracks.isEmpty()))
            break;
        tracks.append(entry);
    }
    QJsonObject page;
    page.insert(QStringLiteral("name"), m_showFiles->currentShowName());
    page.insert(QStringLiteral("offset"), start);
    page.insert(QStringLiteral("revision"), m_showList->revision());
    page.insert(QStringLiteral("total"), total);
    page.insert(QStringLiteral("tracks"), tracks);
    return page;
}

QJsonObject PlayerRemoteBackend::showsJson() const
{
    // Made absolute because it is compared with the absolute paths of the listing. A show without
    // a file leaves it empty, and then no show is marked as current.
    const QString current = m_showFiles->currentShowPath().isEmpty()
        ? QString()
        : QFileInfo(m_showFiles->currentShowPath()).absoluteFilePath();
    QJsonArray shows;
    for (const QFileInfo &file : m_showFiles->listShowFiles()) {
        const QString path = file.absoluteFilePath();
        QJsonObject show;
        show.insert(QStringLiteral("current"), !current.isEmpty() && path == current);
        show.insert(QStringLiteral("id"), ShowFiles::showFileId(path));
        show.insert(QStringLiteral("name"), cutText(file.completeBaseName(), kPageTextLength));
        shows.append(show);
    }
    QJsonObject object;
    // Sends the folder's name, not its path. cleanPath takes off a trailing slash, after which
    // fileName would be empty: "/music/shows/" gives "shows".
    object.insert(QStringLiteral("folder"),
        QFileInfo(QDir::cleanPath(m_showFiles->showsFolder())).fileName());
    object.insert(QStringLiteral("shows"), shows);
    return object;
}

// Loads a library track onto a deck, or returns the reason why not. The checks come before the
// load, so a refused request leaves the deck as it was.
QString PlayerRemoteBackend::remoteLoadDeck(DeckWidget *deck, int uid)
{
    if (!deck || (deck != m_deckA && deck != m_deckB))
        return QStringLiteral("INVALID DECK");
    const int row = uid > 0 ? m_hooks.indexOfLibraryUid(uid) : -1;
    if (row < 0)
        return QStringLiteral("TRACK NOT FOUND");
    if (!canRemoteLoadDeck(deck))
        return QStringLiteral("DECK IS PLAYING THE SHOW");
    if (!m_hooks.isLibraryRowPlayable(row)) {
        m_hooks.showStatusMessage(
            tr("File not found: %1").arg(Util::toDisplayPath(m_libraryRows->at(row).audioPath())),
            6000, QColor(Qt::red), true);
        return QStringLiteral("FILE NOT FOUND");
    }
    m_hooks.loadLibraryRowOntoDeck(deck, row);
    // The outcome is read back from the deck's loaded uid, as the hook's result is not used. The
    // steps below run only after a load that took effect.
    if (m_hooks.deckLoadedUid(deck) != uid)
        return QStringLiteral("COULD NOT LOAD TRACK");
    m_showList->setLastChosenDeck(deck);
    // During a running show, a load onto the deck meant for the next track has to be made known to
    // the playback as a manual choice.
    if (m_show->isShowPlaying() && deck == m_show->showNextDeck())
        m_show->adoptManualNextTrack();
    return {};
}

QString PlayerRemoteBackend::remoteLoadPad(int bank, int pad, int uid)
{
    if (!m_soundboard || bank < 0 || bank >= SoundboardWidget::kBankCount || pad < 0
        || pad >= SoundboardWidget::kPadsPerBank)
        return QStringLiteral("VALUE OUT OF RANGE");
    const int row = uid > 0 ? m_hooks.indexOfLibraryUid(uid) : -1;
    if (row < 0)
        return QStringLiteral("TRACK NOT FOUND");
    // The playing index counts through all banks, so bank and pad are folded into one number
    // before the comparison.
    if (m_soundboard->playingPadIndex() == bank * SoundboardWidget::kPadsPerBank + pad)
        return QStringLiteral("PAD IS PLAYING");
    if (!m_hooks.isLibraryRowPlayable(row)) {
        m_hooks.showStatusMessage(
            tr("File not found: %1").arg(Util::toDisplayPath(m_libraryRows->at(row).audioPath())),
            6000, QColor(Qt::red), true);
        return QStringLiteral("FILE NOT FOUND");
    }
    m_hooks.loadLibraryRowToPad(bank, pad, row);
    return {};
}

QString PlayerRemoteBackend::remoteAddToShow(int uid, int position)
{
    const int row = uid > 0 ? m_hooks.indexOfLibraryUid(uid) : -1;
    if (row < 0)
        return QStringLiteral("TRACK NOT FOUND");
    const int count = int(m_showEntries->size());
    // -1 means the end of the list. A position equal to count is allowed too and also appends; 0
    // to count - 1 inserts before that row.
    if (position < -1 || position > count)
        return QStringLiteral("VALUE OUT OF RANGE");
    if (count >= kShowListCapacity)
        return QStringLiteral("SHOW LIST FULL");
    if (position == -1 || position == count) {
        m_showList->addLibraryRowsToShow({ row });
        return {};
    }
    m_showList->insertLibraryRowsIntoShow({ row }, position);
    const LibraryRow &track = m_libraryRows->at(row);
    const QString name
        = track.title.isEmpty() ? QFileInfo(track.audioPath()).completeBaseName() : track.title;
    // Only an insertion is announced from here; the append above returns before this. A track
    // without a title is named by its file.
    m_hooks.showStatusMessage(tr("Added \"%1\" to Show List.").arg(name), 4000, QColor(), true);
    return {};
}

// Adds several tracks in the order given, repeated uids included. A refusal adds nothing and
// returns an empty object with the word in refusal, which may be null; success clears refusal and
// returns the counts.
QJsonObject PlayerRemoteBackend::remoteAddTracksToShow(
    const QList<int> &uids, int position, QString *refusal)
{
    const auto refuse = [refusal](const char *word) {
        if (refusal)
            *refusal = QLatin1String(word);
        return QJsonObject();
    };
    const int count = int(m_showEntries->size());
    if (position < -1 || position > count)
        return refuse("VALUE OUT OF RANGE");
    QHash<int, int> rowOfUid;
    // Backwards, so that the lowest row wins when a uid occurs twice.
    for (int i = int(m_libraryRows->size()) - 1; i >= 0; --i)
        rowOfUid.insert(m_libraryRows->at(i).uid, i);
    QList<int> rows;
    int notFound = 0;
    for (int uid : uids) {
        // Unknown uids and those of 0 or below are counted and skipped; they do not refuse the
        // request.
        const auto found = uid > 0 ? rowOfUid.constFind(uid) : rowOfUid.constEnd();
        if (found == rowOfUid.constEnd())
            ++notFound;
        else
            rows.append(found.value());
    }
    // Only the tracks found count: with 4998 entries, three found tracks make 5001 and are refused
    // as a whole, while two fit exactly.
    if (qsizetype(rows.size()) + count > kShowListCapacity)
        return refuse("SHOW LIST FULL");
    if (!rows.isEmpty()) {
        if (position == -1 || position == count) {
            m_showList->addLibraryRowsToShow(rows);
        } else {
            m_showList->insertLibraryRowsIntoShow(rows, position);
            m_hooks.showStatusMessage(
                tr("Added %n track(s) to Show List.", nullptr, int(rows.size())), 4000, QColor(),
                true);
        }
    }
    if (refusal)
        refusal->clear();
    QJsonObject result;
    result.insert(QStringLiteral("added"), int(rows.size()));
    result.insert(QStringLiteral("notFound"), notFound);
    // Read again after the adding, so it is the new length and not the count taken above.
    result.insert(QStringLiteral("count"), int(m_showEntries->size()));
    return result;
}

// Removes rows given as pairs of row and uid. The uid proves that the caller's view of the list
// still holds. The pairs are all checked before the first removal, so one stale pair leaves the
// whole list untouched.
QString PlayerRemoteBackend::remoteRemoveFromShow(const QList<QPair<int, int>> &pairs)
{
    QSet<int> seen;
    for (const auto &pair : pairs) {
        if (seen.contains(pair.first))
            return QStringLiteral("INVALID PARAMETER");
        seen.insert(pair.first);
        if (pair.first < 0 || pair.first >= m_showEntries->size()
            || m_showEntries->at(pair.first).uid != pair.second)
            return QStringLiteral("SHOW LIST CHANGED");
    }
    if (pairs.isEmpty())
        return QStringLiteral("INVALID PARAMETER");
    QList<int> rows(seen.begin(), seen.end());
    // A set has no fixed order, so the rows are sorted, highest first: taking out row 5 leaves row
    // 2 in place, while the other way round row 5 would have become row 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    m_showList->removeShowRows(rows);
    m_hooks.showStatusMessage(tr("Removed %n track(s) from Show List.", nullptr, int(pairs.size())),
        4000, QColor(), true);
    return {};
}

QString PlayerRemoteBackend::remoteLoadShow(const QString &id, bool discardUnsaved)
{
    QString path;
    // The id is only compared with the ids of the listed files, so the path that gets loaded comes
    // from the listing.
    for (const QFileInfo &file : m_showFiles->listShowFiles()) {
        if (ShowFiles::showFileId(file.absoluteFilePath()) == id) {
            path = file.absoluteFilePath();
            break;
        }
    }
    if (id.isEmpty() || path.isEmpty())
        return QStringLiteral("SHOW NOT FOUND");
    if (m_show->isShowPlaying())
        return QStringLiteral("SHOW IS PLAYING");
    if (m_showFiles->isShowDirty()) {
        // An empty, changed list without a file has nothing to lose and may be replaced freely. If
        // it has a file, its entries were removed without saving, and that change needs
        // discardUnsaved just as a filled list does.
        const bool allowed = m_showEntries->isEmpty()
            ? discardUnsaved || m_showFiles->currentShowPath().isEmpty()
            : discardUnsaved;
        if (!allowed)
            return QStringLiteral("UNSAVED CHANGES");
    }
    return m_showFiles->loadShowFromFile(path) ? QString() : QStringLiteral("COULD NOT LOAD SHOW");
}

int PlayerRemoteBackend::loadedUidForDeck(const DeckWidget *deck) const
{
    // 0 stands for no track, whatever uid the window may still hold for the deck.
    if (!deck || !deck->hasTrack())
        return 0;
    return m_hooks.deckLoadedUid(deck);
}

bool PlayerRemoteBackend::canRemoteLoadDeck(const DeckWidget *deck) const
{
    if (!deck)
        return false;
    // Only the deck that plays the show's current track is barred, and only while it holds a
    // track. The other deck stays open to loads during a show.
    return !(m_show->isShowPlaying() && deck == m_show->showCurrentDeck() && deck->hasTrack());
}

int PlayerRemoteBackend::crossfaderPercent() const
{
    const QSlider *slider = m_crossfader ? m_crossfader->crossfaderSlider() : nullptr;
    if (!slider || slider->minimum() >= slider->maximum())
        return 0;
    // On a slider from -100 to 100, the value 50 gives 150 * 100 / 200 = 75. The product is taken
    // in 64 bits so that a wide range does not overflow, and the check above rules out a division
    // by zero.
    return int(qint64(slider->value() - slider->minimum()) * 100
        / (slider->maximum() - slider->minimum()));
}

void PlayerRemoteBackend::setCrossfaderPercent(int percent)
{
    QSlider *slider = m_crossfader ? m_crossfader->crossfaderSlider() : nullptr;
    if (!slider)
        return;
    const int p = std::clamp(percent, 0, 100);
    // The reverse of crossfaderPercent: 75 on a slider from -100 to 100 gives -100 + 150 = 50.
    // Both divisions drop the fraction, so a percentage read back can be one lower than the one
    // set.
    slider->setValue(
        slider->minimum() + int(qint64(slider->maximum() - slider->minimum()) * p / 100));
}

int PlayerRemoteBackend::playingPadUid() const
{
    return m_soundboard ? m_soundboard->currentPadUid() : 0;
}

int PlayerRemoteBackend::triggerPad(int bank, int pad)
{
    return m_soundboard ? m_soundboard->triggerPad(bank, pad) : 1;
}

void PlayerRemoteBackend::stopSoundboard()
{
    if (m_soundboard)
        m_soundboard->stop();
}

void PlayerRemoteBackend::setSoundboardOnAir(bool on)
{
    if (m_soundboard)
        m_soundboard->setOnAir(on);
}

bool PlayerRemoteBackend::isSoundboardOnAir() const
{
    return m_soundboard && m_soundboard->isOnAir();
}

void PlayerRemoteBackend::setAutoCrossfadeMode(int index)
{
    if (m_crossfader)
        m_crossfader->autoCrossfadeComboBox()->setCurrentIndex(index);
}

void PlayerRemoteBackend::setShowOrder(int index)
{
    if (m_showListWidget)
        m_showListWidget->orderComboBox()->setCurrentIndex(index);
}

void PlayerRemoteBackend::setShowEndAction(int index)
{
    if (m_showListWidget)
        m_showListWidget->showEndComboBox()->setCurrentIndex(index);
}

double PlayerRemoteBackend::crossfadeDuration() const
{
    // The spin box holds the value in force; the stored setting serves only when there is no
    // crossfader.
    return m_crossfader ? m_crossfader->crossfadeDurationSpinBox()->value()
                        : m_settings->playerSettings.crossfadeDuration;
}

double PlayerRemoteBackend::crossfadeDurationMinimum() const
{
    return m_crossfader ? m_crossfader->crossfadeDurationSpinBox()->minimum() : 1.0;
}

double PlayerRemoteBackend::crossfadeDurationMaximum() const
{
    return m_crossfader ? m_crossfader->crossfadeDurationSpinBox()->maximum() : 30.0;
}

void PlayerRemoteBackend::setCrossfadeDuration(double seconds)
{
    if (m_crossfader)
        m_crossfader->crossfadeDurationSpinBox()->setValue(seconds);
}

#pragma once

#include <QByteArray>
#include <QObject>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class QTimer;

// The status documents as last built, for the UDP reader thread to answer
// GET STATUS and GET STATUS V1 without waiting for the GUI thread. While
// clients ask, the documents are built again every display tick of the
// meters (their levels change no faster), and at once after a command ran;
// nobody asking, nothing is built. A document older than kMaxAgeMs, or one
// that a command may have changed, is not handed out: that request takes the
// GUI thread's way. Building and the timer: GUI thread; published(): any
// thread. Owned by the command dispatcher.
class StatusPublisher : public QObject
{
    Q_OBJECT

public:
    enum Document : int { Status = 0, StatusV1 = 1 };
    static constexpr int kRefreshMs = 50;
    static constexpr qint64 kMaxAgeMs = 100;
    // Documents nobody asked for this long are no longer built.
    static constexpr qint64 kWantedMs = 2000;

    using Builder = std::function<QByteArray()>;

    // What the reader thread shares: the texts and the request marks.
    class Shared
    {
    public:
        // The text of a document young enough to answer with; false when
        // there is none. Marks the document as asked for.
        bool published(Document document, QByteArray *text);
        // The document's word (GET STATUS, GET STATUS V1); -1 for any other.
        static int documentOf(const QString &command);
        // True once after the GUI thread stopped building: the caller asks
        // the publisher to start again.
        bool claimRefreshStart() { return !m_refreshing.exchange(true); }

    private:
        friend class StatusPublisher;
        struct Slot
        {
            QByteArray text;
            qint64 builtNs = 0;
            // StatusGeneration at the build: a later change makes it stale.
            std::uint64_t generation = 0;
            bool valid = false;
        };
        std::mutex m_mutex;
        std::array<Slot, 2> m_slots;
        std::array<std::atomic<qint64>, 2> m_askedNs { 0, 0 };
        // The GUI thread keeps building; a reader that finds it false asks
        // the publisher to start again.
        std::atomic<bool> m_refreshing { false };
    };

    explicit StatusPublisher(Builder status, Builder statusV1, QObject *parent = nullptr);
    ~StatusPublisher() override;

    std::shared_ptr<Shared> shared() const { return m_shared; }

    // A document built on the GUI thread's way: published as it is.
    void publish(Document document, const QByteArray &text);
    // A command is about to answer: what it changed is not in the documents.
    void invalidate();
    // After a command: builds again what clients ask for.
    void refreshWanted();
    // A reader found the building stopped: starts it again.
    void startRefreshing();

    static qint64 nowNs();

private:
    void refreshTick();

    Builder m_builders[2];
    std::shared_ptr<Shared> m_shared;
    QTimer *m_timer;
};

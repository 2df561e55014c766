/*
 * Drives a borrowed APFileSourceNode from the play and stop buttons and the waveform's seek
 * requests, and sets the form to match. setSource binds a node and opens the file on it; unbind or
 * the node's destruction ends the binding, and both go through stop so that the form returns to
 * its idle look. m_bound records that a binding is still to be undone even when the QPointer has
 * already turned null. m_active spans play to stop, pauses included, and activeChanged is sent
 * only when it flips.
 */
#include "TrackCuePreview.h"

#include "ui_TrackPropertiesDialog.h"

#include "foundation/Util.h"
#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

TrackCuePreview::TrackCuePreview(
    Ui::TrackPropertiesDialog *ui, QWidget *dialog, const QString &filePath)
    : m_ui(ui)
    , m_dialog(dialog)
    , m_filePath(filePath)
{
    connect(m_ui->cueWaveform, &WaveformWidget::seekRequested, this, &TrackCuePreview::onSeek);
    connect(m_ui->previewPlayButton, &QPushButton::toggled, this, &TrackCuePreview::onPlayToggled);
    connect(m_ui->previewStopButton, &QPushButton::clicked, this, &TrackCuePreview::stop);
    m_ui->previewStopButton->setIcon(QIcon(QStringLiteral("icons:stop.png")));
    setPlayIcon(true);
    Util::setCheckedQuietly(m_ui->previewPlayButton, false);
}

std::optional<double> TrackCuePreview::position() const
{
    const APFileSourceNode *source = m_source.data();
    if (source && source->isFileOpen())
        return source->getPosition();
    return std::nullopt;
}

void TrackCuePreview::setSource(APFileSourceNode *node)
{
    // Comparing pointers alone is not enough: after the node's death m_source equals null, and
    // m_bound shows that cleanup may still be due.
    if (node == m_source && m_bound == bool(node))
        return;
    unbind();
    m_source = node;
    m_bound = node != nullptr;
    m_ui->previewStopButton->setEnabled(false);
    if (!node) {
        // Play stays enabled without a node, so that a click reaches the explanation in
        // onPlayToggled.
        m_ui->previewPlayButton->setEnabled(true);
        return;
    }
    // The audio chain may drop its node while the dialog is open; from then on
    // the preview is unavailable.
    connect(node, &QObject::destroyed, this, &TrackCuePreview::sourceGone);
    connect(
        node, &APFileSourceNode::positionChanged, m_ui->cueWaveform, &WaveformWidget::setPosition);
    connect(node, &APFileSourceNode::playbackFinished, this, &TrackCuePreview::stop);
    if (!m_filePath.isEmpty())
        node->openFile(m_filePath, false);
    m_ui->previewPlayButton->setEnabled(node->isFileOpen());
}

void TrackCuePreview::unbind()
{
    if (!m_bound)
        return;
    if (APFileSourceNode *node = m_source.data()) {
        stop();
        // Cut before closeFile, so nothing the node emits while closing comes back. The waveform
        // is a receiver of its own and needs the second call.
        disconnect(node, nullptr, this, nullptr);
        disconnect(node, nullptr, m_ui->cueWaveform, nullptr);
        node->closeFile();
    } else {
        stop();
    }
    m_source.clear();
    m_bound = false;
}

void TrackCuePreview::sourceGone()
{
    // QPointer is already null here: no call reaches the dying node.
    m_source.clear();
    // With the pointer null this only resets the form and reports the end of an active preview.
    stop();
    m_bound = false;
    m_ui->previewPlayButton->setEnabled(true);
}

void TrackCuePreview::setPlayIcon(bool paused)
{
    m_ui->previewPlayButton->setIcon(
        QIcon(paused ? QStringLiteral("icons:play.png") : QStringLiteral("icons:pause.png")));
}

// The node's state decides between play and pause, not the button's; the button is then set to
// match, quietly, since toggled leads back here.
void TrackCuePreview::onPlayToggled()
{
    APFileSourceNode *source = m_source.data();
    if (!source) {
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        QMessageBox::information(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "Preview Unavailable"),
            QCoreApplication::translate("TrackPropertiesDialog",
                "Preview playback requires a monitor device to be selected in the audio "
                "settings."));
        return;
    }
    if (!source->isFileOpen()) {
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        return;
    }
    // Pausing leaves m_active set, so resuming does not send activeChanged again.
    if (source->isActive()) {
        source->pause();
        m_ui->cueWaveform->setPlaying(false);
        setPlayIcon(true);
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        return;
    }
    source->play();
    m_ui->cueWaveform->setPlaying(true);
    setPlayIcon(false);
    Util::setCheckedQuietly(m_ui->previewPlayButton, true);
    m_ui->previewStopButton->setEnabled(true);
    if (!m_active) {
        m_active = true;
        emit activeChanged(true);
    }
}

void TrackCuePreview::stop()
{
    if (APFileSourceNode *source = m_source.data())
        source->stop();
    m_ui->cueWaveform->setPlaying(false);
    m_ui->cueWaveform->setPosition(0.0);
    setPlayIcon(true);
    Util::setCheckedQuietly(m_ui->previewPlayButton, false);
    m_ui->previewStopButton->setEnabled(false);
    if (m_active) {
        m_active = false;
        emit activeChanged(false);
    }
}

void TrackCuePreview::onSeek(double seconds)
{
    if (APFileSourceNode *source = m_source.data(); source && source->isFileOpen())
        source->seek(seconds);
    m_ui->cueWaveform->setPosition(seconds);
}

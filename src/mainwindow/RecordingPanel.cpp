/*
 * Mirrors the recording service in the main window's widgets. The service's change signals carry
 * no values that are used here: each one runs a slot that reads the current texts or states back
 * from the service, so the service stays the single source. Announcements, notices and reports do
 * carry their text and are shown at once, and a click on the info label goes straight to the
 * service.
 */
#include "RecordingPanel.h"

#include "broadcast/RecordingService.h"
#include "foundation/Util.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

RecordingPanel::RecordingPanel(RecordingService *recording, Widgets widgets, QObject *parent)
    : QObject(parent)
    , m_recording(recording)
    , m_widgets(widgets)
{
    // Its time and byte count change every second while recording.
    m_widgets.infoLabel->keepSteadySize();
    m_widgets.infoLabel->setNameLabel(m_widgets.descriptionLabel);
    // The form's caption and info are the service's first texts; the path is empty.
    m_widgets.pathLabel->clear();
    // The service is the receiver itself, so this click still arrives without any method of the
    // panel taking part.
    connect(m_widgets.infoLabel, &ClickableLabel::clicked, m_recording,
            &RecordingService::onRecordingInfoLabelClicked);
    connect(m_recording, &RecordingService::infoChanged, this, &RecordingPanel::showInfo);
    connect(m_recording, &RecordingService::pathChanged, this, &RecordingPanel::showPath);
    connect(m_recording, &RecordingService::controlsChanged, this, &RecordingPanel::showControls);
    // With this as context object, Qt drops the lambda when the panel is destroyed, so it cannot
    // run on a dead panel. The two lambdas below depend on the same.
    connect(m_recording, &RecordingService::announcementRequested, this, [this](const QString &text) {
        announceForAccessibility(m_widgets.infoLabel, text, Announcer::Polite);
    });
    connect(m_recording, &RecordingService::noticeRequested, this,
            [this](const QString &title, const QString &text) {
                Util::showNotice(m_widgets.window, QMessageBox::Warning, title, text, QString(), {});
            });
    connect(m_recording, &RecordingService::cleanUpReportRequested, this,
            [this](bool warning, const QString &title, const QString &text) {
                // The flag only picks the icon and kind of box. Both static calls block until the
                // user closes the box, so the service's emit returns only then if the signal is
                // delivered directly.
                if (warning)
                    QMessageBox::warning(m_widgets.window, title, text);
                else
                    QMessageBox::information(m_widgets.window, title, text);
            });
}

void RecordingPanel::showInfo()
{
    ClickableLabel *info = m_widgets.infoLabel;
    // A style sheet set again re-polishes the label and its layout even when
    // it is the same; the info changes ten times a second.
    if (info->styleSheet() != m_recording->infoStyle())
        info->setStyleSheet(m_recording->infoStyle());
    // The text is set without a comparison, since it is the part expected to differ from one
    // update to the next.
    info->setText(m_recording->infoText());
    if (info->toolTip() != m_recording->infoToolTip())
        info->setToolTip(m_recording->infoToolTip());
    m_widgets.descriptionLabel->setText(m_recording->descriptionText());
}

void RecordingPanel::showPath()
{
    m_widgets.pathLabel->setText(m_recording->pathText());
    m_widgets.pathLabel->setToolTip(m_recording->pathToolTip());
}

void RecordingPanel::showControls()
{
    // Both buttons and both states go into one call because Qt takes the keyboard focus from a
    // button that is disabled; handled apart, the focus could not be passed to the partner.
    Util::setEnabledMovingFocus(m_widgets.startButton, m_recording->canStart(), m_widgets.stopButton,
                                m_recording->canStop());
}

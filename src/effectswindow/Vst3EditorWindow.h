#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <optional>

class QVBoxLayout;
class Vst3PluginHost;

// The window that shows one hosted plug-in's editor; the view is a native
// child the host builds inside it. Closing only hides it. GUI thread; one per
// rack slot, made on demand and owned by the effects window.
class Vst3EditorWindow : public QDialog
{
    Q_OBJECT

public:
    explicit Vst3EditorWindow(QWidget *parent = nullptr);

    void setPluginView(QWidget *view);
    void setPluginHost(Vst3PluginHost *host);
    void setPluginName(const QString &name);

    QWidget *pluginView() const { return m_pluginView; }
    Vst3PluginHost *pluginHost() const { return m_pluginHost; }

    // Where the window's content stands now, or stood when last hidden; none
    // before it was first shown or given one.
    std::optional<QPoint> lastPosition() const;
    // The place it takes when next shown (a stored one, or a cascade step).
    void setLastPosition(const QPoint &position);

signals:
    void editorWindowClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPoint onScreen(const QPoint &place) const;

    QVBoxLayout *m_editorLayout = nullptr;
    // Made and disposed of by the host; only shown here.
    QPointer<QWidget> m_pluginView;
    QPoint m_lastPosition;
    bool m_hasLastPosition = false;
    QPointer<Vst3PluginHost> m_pluginHost;
};

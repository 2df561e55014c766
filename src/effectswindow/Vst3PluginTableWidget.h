#pragma once

#include <QStringList>
#include <QTableWidget>

class QMimeData;

// The VST3 rack table of the effects window. A row dragged to another place
// and ".vst3" files dropped from outside are only reported; the effects window
// moves or adds the slots and refills the table. GUI thread; owned by its form.
class Vst3PluginTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit Vst3PluginTableWidget(QWidget *parent = nullptr);

    // The ".vst3" paths a drag carries, in the order of its URL list.
    static QStringList vst3FilePathsFromMimeData(const QMimeData *data);

signals:
    void pluginsReordered(int fromRow, int toRow);
    void pluginFilesDropped(const QStringList &filePaths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Accepts or refuses a drag from outside; false for a row dragged inside.
    bool handleFileDrag(QDropEvent *event);
};

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QWidget;
namespace Ui {
class TrackPropertiesDialog;
}

// The tag page of the track properties dialog: the library's tags beside the
// track's, assigning and unassigning by button, double click, drag and key,
// and creating and deleting tags in the library at once. GUI thread; owned by
// the dialog, whose form widgets it works on and outlives none of.
class TrackTagEditor : public QObject
{
    Q_OBJECT

public:
    // dialog: the parent of the question and error boxes.
    TrackTagEditor(Ui::TrackPropertiesDialog *ui, QWidget *dialog, const QStringList &trackTags);

    QList<int> trackTagUids() const;
    QStringList trackTagNames() const;

signals:
    void tagsDeletedFromLibrary(const QList<int> &tagUids, const QStringList &names);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadTags(const QStringList &trackTags);
    void assignSelected();
    void unassignSelected();
    void updateTagButtons();
    void newTag();
    void deleteSelectedTags();

    Ui::TrackPropertiesDialog *m_ui;
    QWidget *m_dialog;
};

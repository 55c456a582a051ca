#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class DRID3EditDialog;
class DRMediaPreview;
class DRTrack;
class DRTrackModel;
class FileThumbnailThread;
class IIPod;
class QLabel;
class QModelIndex;
class QTextEdit;
class QToolButton;
class dredittableview;
struct RestoreItemList;

// The wizard's review step: every file the scan found, with whether it is on the disk
// and in which database, a status text and a preview of the current file. The user
// chooses which files in neither database are repaired and edits tags (the title in
// place, the rest in the tag editor); Continue hands the reviewed list to the rebuild.
class DREditFileFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString existImage READ existImage WRITE setExistImage)
    Q_PROPERTY(QString nonExistImage READ nonExistImage WRITE setNonExistImage)

public:
    explicit DREditFileFrame(QWidget* parent = nullptr);
    ~DREditFileFrame() override;

    // The page owns the list from now on. Nothing needs repair (nothing damaged and
    // every file on the disk and in both databases): says so and ends the wizard.
    void setRestoreList(IIPod* device, RestoreItemList* list, bool nothingDamaged);
    // The checked records for the rebuild (the caller owns the list), null without one.
    RestoreItemList* takeRestoreList();
    QString leaveWarning() const;

    QString existImage() const { return m_existImage; }
    void setExistImage(const QString& path);
    QString nonExistImage() const { return m_nonExistImage; }
    void setNonExistImage(const QString& path);

    DRTrackModel* model() const { return m_model; }
    dredittableview* table() const { return m_table; }
    DRMediaPreview* preview() const { return m_preview; }
    FileThumbnailThread* thumbnailThread() const { return m_thread; }
    QString statusText() const;

signals:
    void cancelFromEditResult();
    void continueFromEditResult();
    // The tag editor is open (tests and screenshots reach it here).
    void tagEditorOpened(DRID3EditDialog* dialog);

public slots:
    void onTrackSelectionChanged();
    void showToolTip(const QModelIndex& index);
    void onTrackThumbnailDone(DRTrack* track);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void internalOnContinue();
    void onID3EditCurrentTrack();
    void onEditNextID3(DRID3EditDialog* dialog);
    void onEditPrevID3(DRID3EditDialog* dialog);
    void selectNextRow();
    void selectPreviousRow();

private:
    void buildForm();
    void retranslate();
    void applyColumnSizes();
    void fitColumns();
    void updateHeaderToolTips();
    QModelIndex currentIndex() const;
    void moveEditor(DRID3EditDialog* dialog, int step);

    QLabel* m_label = nullptr;
    QTextEdit* m_textEdit = nullptr;
    dredittableview* m_table = nullptr;
    QToolButton* m_toolButtonID3 = nullptr;
    QToolButton* m_toolButtonCancel = nullptr;
    QToolButton* m_toolButtonContinue = nullptr;
    DRMediaPreview* m_preview = nullptr;

    DRTrackModel* m_model = nullptr;
    RestoreItemList* m_restoreList = nullptr;
    FileThumbnailThread* m_thread = nullptr;
    QString m_existImage;
    QString m_nonExistImage;
};

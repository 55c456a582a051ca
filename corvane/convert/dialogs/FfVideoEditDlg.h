#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QAbstractButton;
class Velloric;

// The edit dialog of a conversion item: the list library's editor widget on one of its
// pages (effect, trim, crop) over OK, Cancel and Restore Defaults. Closing it with
// changes asks whether to keep them.
class FfVideoEditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit FfVideoEditDlg(QWidget* parent = nullptr);

    bool init(const QModelIndex& index, int page);
    bool previewVolume(int& volume);
    void setPreviewVolume(bool flag, int volume);
    bool GetEditParams(const QModelIndex& index, bool& applyToAll);
    Velloric* editor() const { return m_editor; }

public slots:
    void on_buttonBoxClicked(QAbstractButton* button);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QDialogButtonBox::StandardButton askSaveChanges();

    Velloric* m_editor = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

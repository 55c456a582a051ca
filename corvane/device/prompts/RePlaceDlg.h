#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class RePlaceDlg;
}

// Asks what to do with a file that already exists where an export writes: replace it,
// write under a changed name or skip it, for this file or for every further conflict of
// the run. It only answers; the caller acts on the code with which it ends.
class RePlaceDlg : public QDialog
{
    Q_OBJECT
public:
    enum Answer {
        ReplaceFile = 1,
        RenameFile = 2,
        SkipFile = 3,
        ReplaceAll = 4,
        RenameAll = 5,
        SkipAll = 6,
        Declined = 7
    };
    Q_ENUM(Answer)

    explicit RePlaceDlg(QWidget* parent);
    ~RePlaceDlg() override;

    void setInfoText(QString text);

public slots:
    void yes();
    void no();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::RePlaceDlg> m_ui;
    // The caller's question, kept so that a change of language does not lose it.
    QString m_infoText;
};

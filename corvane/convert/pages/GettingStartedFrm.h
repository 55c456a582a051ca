#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QToolButton;

// The "Getting Started" page of a conversion page or of the ringtone maker: a few rows
// of text and pictures of the tool-bar buttons telling the user how to begin. Files
// dropped on it are handed to the embedding page. Its pictures come from style sheets,
// which select its widgets by object name.
class GettingStartedFrm : public QFrame
{
    Q_OBJECT
public:
    explicit GettingStartedFrm(QWidget* parent = nullptr);

    // The rows of a conversion page (by the product's input buttons, Blu-ray input and
    // editing); the ringtone rows hidden.
    void setConverterMode();
    // The ringtone maker's five rows only.
    void setRingtoneMode();

signals:
    void fileDropped(QStringList files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Piece
    {
        const char* objectName;
        bool button;
        const char* text;
    };
    QFrame* addRow(QWidget* parent, const char* rowName, const char* iconName, std::initializer_list<Piece> pieces);
    void retranslate();

    // The widgets whose texts are translated, with their source texts.
    QList<QPair<QWidget*, const char*>> m_texts;
};

#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class QAction;
class QMenu;

namespace Ui {
class FilterMenuToolBar;
}

// The search box of the menu bar (and of the title bar): a text field, a button with
// the search range (All, Title, Artist, Album, Genre) and a clear button. Each change
// of the text goes out at once: a contact filter on contact lists, a track search with
// the range everywhere else. The main window tells it through the device controller
// which tree item is current and whether its page can be searched.
class FilterMenuToolBar : public QFrame
{
    Q_OBJECT

public:
    // The range numbers that updateViewData carries.
    enum SearchRange {
        RangeAll = -1,
        RangeTitle = 2,
        RangeArtist = 3,
        RangeAlbum = 4,
        RangeGenre = 5
    };

    explicit FilterMenuToolBar(QWidget* parent = nullptr);
    ~FilterMenuToolBar() override;

    int range() const { return m_range; }
    QString rangeText() const { return m_rangeText; }
    int itemType() const { return m_itemType; }

signals:
    void updateViewData(QString text, int range);
    void updateContactFilter(QString text);
    // The first text after the field was left empty. Nothing listens to it yet.
    void BeginLoadData();

public slots:
    void SearchTrack(QString text);
    void FocusInEdit();
    void FocusOutEdit();
    void InputEditEnable(int enable);
    void OnBtnclearClicked();
    void onAllClicked();
    void onGenreClicked();
    void onArtistClicked();
    void onAlbumClicked();
    void onTitleClicked();
    void updateBtnserchMenu(qint32 type);
    void onBtnserchMenuAboutToShow();
    void createBtnserchMenu();

protected:
    void changeEvent(QEvent* event) override;

private:
    void chooseRange(const QString& name, int range);
    void sendSearch(const QString& text);
    void retranslateRanges();

    std::unique_ptr<Ui::FilterMenuToolBar> m_ui;
    bool m_beginPending = true;
    bool m_textEmpty = true;
    QMenu* m_rangeMenu = nullptr;
    QAction* m_allAction = nullptr;
    QAction* m_genreAction = nullptr;
    QAction* m_artistAction = nullptr;
    QAction* m_albumAction = nullptr;
    QAction* m_titleAction = nullptr;
    QString m_rangeText;
    int m_range = RangeAll;
    int m_itemType = 0;
};
